# fish completion for quantivo-convert. The candidates come from the
# program itself (its hidden --complete mode); fish quotes them.

function __quantivo_convert_candidates
    set -l words (commandline -opc)
    set -e words[1]
    quantivo-convert --complete $words (commandline -ct) 2>/dev/null
end

complete -c quantivo-convert -f -a '(__quantivo_convert_candidates)'
