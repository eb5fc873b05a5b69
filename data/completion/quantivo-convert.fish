# fish completion for quantivo-convert. The candidates come from the
# program itself (its hidden --complete mode); fish quotes them.

function __quantivo_convert_candidates
    # Both without their quotes and backslashes, as the program will see them.
    set -l words (commandline -opc)
    set -e words[1]
    # An empty word gives an empty list: the variable keeps it as one argument.
    set -l current (commandline -ot)
    quantivo-convert --complete $words "$current" 2>/dev/null
end

complete -c quantivo-convert -f -a '(__quantivo_convert_candidates)'
