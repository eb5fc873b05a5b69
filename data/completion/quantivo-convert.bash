# bash completion for quantivo-convert. The candidates come from the
# program itself (its hidden --complete mode), so they always match the
# catalogue and its aliases; this file only quotes them.

# A word as the shell will pass it: without its quotes or backslashes.
_quantivo_convert_dequote() {
    local word=$1
    case $word in
        \'*) word=${word#\'}; word=${word%\'} ;;
        \"*) word=${word#\"}; word=${word%\"} ;;
        *) word=${word//\\/} ;;
    esac
    printf '%s' "$word"
}

_quantivo_convert() {
    local program=${1:-quantivo-convert}
    local cur=${COMP_WORDS[COMP_CWORD]} quote="" words=() i candidate quoted
    case $cur in
        \'* | \"*) quote=${cur:0:1} ;;
    esac
    for ((i = 1; i < COMP_CWORD; i++)); do
        words+=("$(_quantivo_convert_dequote "${COMP_WORDS[i]}")")
    done
    cur=$(_quantivo_convert_dequote "$cur")

    local IFS=$'\n'
    local candidates=($("$program" --complete "${words[@]}" "$cur" 2>/dev/null))
    COMPREPLY=()
    for candidate in "${candidates[@]}"; do
        if [ -n "$quote" ]; then
            # Inside an open quote the shell takes the text as it is.
            COMPREPLY+=("$candidate")
        else
            printf -v quoted '%q' "$candidate"
            COMPREPLY+=("$quoted")
        fi
    done
}

complete -F _quantivo_convert quantivo-convert
