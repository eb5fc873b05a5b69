# bash completion for quantivo-convert. The candidates come from the
# program itself (its hidden --complete mode), so they always match the
# catalogue and its aliases; this file only finds the words and quotes the
# candidates. It expands nothing unquoted, so it works under any shell
# options (failglob, nullglob, nounset, nocasematch).

# _quantivo_convert_dequote WORD: sets REPLY to WORD as the shell will pass
# it, without its quotes and backslashes, and REPLY_QUOTE to the quote still
# open at its end (' or ") or to nothing.
_quantivo_convert_dequote() {
    local word=$1 text="" quote="" char
    local -i i
    for ((i = 0; i < ${#word}; i++)); do
        char=${word:i:1}
        if [ "$quote" = "'" ]; then
            if [ "$char" = "'" ]; then quote=""; else text+=$char; fi
        elif [ "$quote" = '"' ]; then
            if [ "$char" = '"' ]; then
                quote=""
            elif [ "$char" = '\' ]; then
                # Inside double quotes a backslash quotes only these.
                case ${word:i+1:1} in
                    '$' | '`' | '"' | '\') i+=1; text+=${word:i:1} ;;
                    *) text+=$char ;;
                esac
            else
                text+=$char
            fi
        elif [ "$char" = '\' ]; then
            i+=1
            text+=${word:i:1}
        elif [ "$char" = "'" ] || [ "$char" = '"' ]; then
            quote=$char
        else
            text+=$char
        fi
    done
    REPLY=$text
    REPLY_QUOTE=$quote
}

# _quantivo_convert_quote TEXT QUOTE: sets REPLY to TEXT written
# so that the shell reads it back as TEXT where it continues a word whose
# open quote is QUOTE (' or " or nothing). A "!" stays outside double
# quotes, where history expansion would take it.
_quantivo_convert_quote() {
    local text=$1 quote=$2 quoted="" char
    local -i i outside=0
    case $quote in
        "'")
            quoted=${text//\'/\'\\\'\'}
            ;;
        '"')
            for ((i = 0; i < ${#text}; i++)); do
                char=${text:i:1}
                if [ "$char" = '!' ]; then
                    ((outside)) || quoted+='"'
                    outside=1
                    quoted+='\!'
                    continue
                fi
                ((outside)) && quoted+='"'
                outside=0
                case $char in
                    '$' | '`' | '"' | '\') quoted+="\\$char" ;;
                    *) quoted+=$char ;;
                esac
            done
            ((outside)) && quoted+='"'
            ;;
        *)
            [ -z "$text" ] || printf -v quoted '%q' "$text"
            ;;
    esac
    REPLY=$quoted
}

_quantivo_convert() {
    local program=${1:-quantivo-convert} typed=${2-}
    local words=() joined=() line=${COMP_LINE-} word current kept candidate REPLY REPLY_QUOTE
    local -i i at=0 blank

    # bash splits words at the characters of COMP_WORDBREAKS as well as at
    # blanks (--separator=, becomes --separator, = and ,); join again what no
    # blank separates on the line, as the program will see it.
    for ((i = 0; i <= COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]-}
        blank=0
        while [ "$at" -lt "${#line}" ] && { [ "${line:at:1}" = ' ' ] || [ "${line:at:1}" = $'\t' ]; }; do
            at+=1
            blank=1
        done
        if [ "$at" -le "${#line}" ] && [ "${line:at:${#word}}" = "$word" ]; then
            at+=${#word}
            if [ "$i" -gt 0 ] && [ "$blank" -eq 0 ]; then
                joined[${#joined[@]} - 1]+=$word
                continue
            fi
        else
            at=${#line}+1  # the line is not as expected: keep the words as they are
        fi
        joined+=("$word")
    done
    for ((i = 1; i < ${#joined[@]} - 1; i++)); do
        _quantivo_convert_dequote "${joined[i]}"
        words+=("$REPLY")
    done
    current=${joined[${#joined[@]} - 1]}

    # readline replaces only the end of the word that it was given (after
    # the last break, after an open quote): the start stays as typed.
    kept=""
    if [ "${#typed}" -le "${#current}" ] && [ "${current:${#current}-${#typed}}" = "$typed" ]; then
        _quantivo_convert_dequote "${current:0:${#current}-${#typed}}"
        kept=$REPLY
    fi
    _quantivo_convert_dequote "$current"
    current=$REPLY
    local quote=$REPLY_QUOTE

    local lines=() candidates=() same_case=()
    mapfile -t lines < <("$program" --complete "${words[@]}" "$current" 2>/dev/null)
    for candidate in "${lines[@]}"; do
        candidate=${candidate%%$'\t'*}
        candidates+=("$candidate")
        [ "${candidate:0:${#current}}" != "$current" ] || same_case+=("$candidate")
    done
    # Names that differ only in case (Statute mile, statute miles) have no
    # common prefix for readline to insert: where some are in the case that
    # was typed, offer only those.
    [ "${#same_case[@]}" -eq 0 ] || candidates=("${same_case[@]}")

    COMPREPLY=()
    for candidate in "${candidates[@]}"; do
        _quantivo_convert_quote "${candidate:${#kept}}" "$quote"
        COMPREPLY+=("$REPLY")
    done
}

complete -F _quantivo_convert quantivo-convert
