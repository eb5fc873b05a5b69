#!/usr/bin/env bash
# Drives the bash completion function as bash does and checks what one Tab
# does to the line. For each line as typed, COMP_LINE, COMP_POINT,
# COMP_WORDS and COMP_CWORD are set as bash sets them (words split at
# blanks and at the word-break characters = and :, an open quote kept in the
# word) and the function is called with the command's name and the text
# that readline will replace (the word after its last break, without its
# open quote). What readline then inserts follows from COMPREPLY:
#   no candidate     the line stays;
#   one candidate    it replaces the text, the open quote is closed and a
#                    blank follows;
#   several          their longest common prefix replaces the text, when
#                    they have one.
# Every case runs in a folder whose files a glob of a unit's name would
# match (Slug/foot**3, but not Gram/cm**3), once with the shell's default
# options and once each under failglob, nullglob and nocasematch, with
# nounset throughout. Then the same lines are typed into a real bash, which
# checks the model against readline (where python3 gives it a terminal).
# Usage: bash_completion_test.sh PROGRAM COMPLETION_SCRIPT
set -u
PATH=$(dirname "$(realpath "$1")"):$PATH
script=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source "$script"
failures=0

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
mkdir -p "$work/Slug" "$work/Kg"
touch "$work/Slug/foot3" "$work/Slug/foot-x3" "$work/Kg/meter3"
cd "$work" || exit 1

# split LINE: sets COMP_LINE, COMP_POINT, COMP_WORDS, COMP_CWORD as bash does
# for the cursor at the end of LINE, and typed to readline's text.
split() {
    local line="quantivo-convert $1" word="" quote="" char
    local -i i
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMP_WORDS=()
    typed=""
    for ((i = 0; i < ${#line}; i++)); do
        char=${line:i:1}
        if [ -n "$quote" ]; then
            if [ "$char" = "$quote" ]; then
                quote=""
            elif [ "$char" = '\' ] && [ "$quote" = '"' ]; then
                word+=$char
                typed+=$char
                i+=1
                char=${line:i:1}
            fi
            word+=$char
            typed+=$char
        elif [ "$char" = '\' ]; then
            word+=$char${line:i+1:1}
            typed+=$char${line:i+1:1}
            i+=1
        elif [ "$char" = "'" ] || [ "$char" = '"' ]; then
            quote=$char
            word+=$char
            typed=""  # readline's text starts after an open quote
        elif [ "$char" = ' ' ]; then
            [ -z "$word" ] || COMP_WORDS+=("$word")
            word=""
            typed=""
        elif [ "$char" = '=' ] || [ "$char" = ':' ]; then
            [ -z "$word" ] || COMP_WORDS+=("$word")
            COMP_WORDS+=("$char")
            word=""
            typed=""
        else
            word+=$char
            typed+=$char
        fi
    done
    open_quote=$quote
    # The word at the cursor: the one typed last, or an empty one after a
    # blank; after a break character, bash names the break as the word.
    if [ -n "$word" ] || [ "${line: -1}" = ' ' ]; then
        COMP_WORDS+=("$word")
    fi
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
}

complete_line() {
    split "$1"
    COMPREPLY=()
    _quantivo_convert quantivo-convert "$typed" "${COMP_WORDS[COMP_CWORD - 1]}"
}

# expect_tab LINE LINE_AFTER: one Tab at the end of LINE leaves LINE_AFTER.
expect_tab() {
    local line=$1 expected=$2 after common candidate
    local -i i
    complete_line "$line"
    after=$line
    if [ "${#COMPREPLY[@]}" -gt 0 ]; then
        common=${COMPREPLY[0]}
        for candidate in "${COMPREPLY[@]}"; do
            for ((i = 0; i < ${#common}; i++)); do
                [ "${candidate:i:1}" = "${common:i:1}" ] || break
            done
            common=${common:0:i}
        done
        if [ "${#COMPREPLY[@]}" -eq 1 ]; then
            after=${line:0:${#line}-${#typed}}$common$open_quote' '
        elif [ -n "$common" ]; then
            after=${line:0:${#line}-${#typed}}$common
        fi
    fi
    if [ "$after" != "$expected" ]; then
        echo "$options: Tab after [$line] gave [$after], expected [$expected] (candidates: ${COMPREPLY[*]-})"
        failures=$((failures + 1))
    fi
}

# expect LINE -- CANDIDATE...: one Tab at the end of LINE offers exactly these.
expect() {
    local line=$1 expected=()
    shift 2
    expected=("$@")
    complete_line "$line"
    if [ "${COMPREPLY[*]-}" != "${expected[*]-}" ] || [ "${#COMPREPLY[@]}" -ne "${#expected[@]}" ]; then
        echo "$options: completing [$line]: got <${COMPREPLY[*]-}>, expected <${expected[*]-}>"
        failures=$((failures + 1))
    fi
}

run_cases() {
    # Names that differ only in case from others: the typed case is offered,
    # so that the common prefix grows.
    expect_tab 'Len' 'Length '
    expect_tab 'Length Stat' 'Length Statute\ mile '
    expect_tab 'Length stat' 'Length statute\ miles '
    expect_tab 'Length Foot Me' 'Length Foot Meter '
    expect_tab 'Length Foot mete' 'Length Foot meters '
    expect_tab 'len' 'Length '
    expect_tab 'Force Gram-' 'Force Gram-Force\ \(\!\!\!\) '
    expect_tab 'Electric' 'Electric\ '
    # No name in the typed case: all are offered, as before.
    expect_tab 'Length FOOT STAT' 'Length FOOT STAT'
    expect 'Length FOOT STAT' -- 'Statute\ mile' 'statute\ miles'
    # Inside an open quote the rest is quoted for that quote; bash closes it.
    expect_tab "Length 'nau" "Length 'nautical"
    expect_tab "Length Foot 'Nau" "Length Foot 'Nautical mile' "
    expect_tab "Length Foot na'u" "Length Foot na'utical"
    expect_tab "Length Foot 'nautical m" "Length Foot 'nautical miles' "
    expect_tab 'Length Foot "Sta' 'Length Foot "Statute mile" '
    expect_tab "'Electric res" "'Electric resist"
    # A "!" inside double quotes would be history expansion: it goes outside.
    expect_tab 'Force "Gram-Force (!' 'Force "Gram-Force ("\!\!\!")" '
    expect_tab 'Force "Gram-' 'Force "Gram-Force ("\!\!\!")" '
    # The foot's and the inch's symbols, each inside the other quote.
    expect_tab "Length Foot \"'" "Length Foot \"'\" "
    expect_tab "Length Foot '\"" "Length Foot '\"' "
    # Names that are globs: matching the folder's files, and matching none
    # (which failglob refuses and nullglob drops).
    expect_tab 'Density Slug/f' 'Density Slug/foot\*\*3 '
    expect_tab 'Density Gram/c' 'Density Gram/cm\*\*3 '
    expect_tab 'Density Kg/m' 'Density Kg/meter\*\*3 '
    expect_tab "Density 'Slug/f" "Density 'Slug/foot**3' "
    # A unit of the category typed before it, the category itself quoted.
    expect_tab 'Electric\ resistivity Ohm-circ.\ mil\ p' 'Electric\ resistivity Ohm-circ.\ mil\ per\ foot '
    expect_tab "'Electric resistivity' Ohm-circ.\\ mil/" "'Electric resistivity' Ohm-circ.\\ mil/foot "
    # After options, with their values joined or apart.
    expect_tab '--separator=, Len' '--separator=, Length '
    expect_tab '--separator=, Length Foot Me' '--separator=, Length Foot Meter '
    expect_tab '--separator , Length Foot Me' '--separator , Length Foot Meter '
    expect_tab '--json --separator=: Len' '--json --separator=: Length '
    expect_tab '--separator=' '--separator='
    expect_tab '--separator ' '--separator '
    expect_tab '--li' '--list '
    expect_tab '--list Temp' '--list Temperature '
    expect_tab '-h' '-h '
    expect_tab '-V' '-V '
    expect - -- --batch --factor --help --json --list --separator --version -h -V
    # Nothing to type after the operands, nor after an option that ends it.
    expect_tab 'Temperature C F ' 'Temperature C F '
    expect_tab '--batch ' '--batch '
    expect_tab '-V ' '-V '
    # TO shares a category with FROM.
    expect 'degC deg' -- degc 'deg\ c' 'degree\ celsius' 'degrees\ celsius' degf 'deg\ f' 'degree\ fahrenheit' 'degrees\ fahrenheit' \
        degk 'deg\ k' 'degree\ kelvin' 'degrees\ kelvin'
    # Units with SI prefixes and decimal units, as the converter reads them:
    # a prefix typed narrows to it; one Tab inserts, two list.
    expect_tab 'Pressure kP' 'Pressure kPa '
    expect_tab 'Capacitance n' 'Capacitance nF '
    expect_tab 'Length millim' 'Length millimet'
    expect 'Length millim' -- millimetre millimetres millimeter millimeters
    expect_tab 'Mass kilot' 'Mass kilotonne'
    expect 'Mass kilot' -- kilotonne kilotonnes
    expect 'Area h' -- ha hectare hectares hm2 'hm\^2' hm²
    expect 'Pressure mm' -- mmHg 'mm\ Hg'
    expect km -- km km/h kmh km/hr kmph km2 'km\^2' km² km3 'km\^3' km³
    # TO after a FROM with a prefix.
    expect 'mm in' -- in inches
    expect_tab 'mm inc' 'mm inches '
    expect 'kPa ps' -- psi psf
}

# Each set of options in a shell of its own: an expansion that fails under
# failglob ends that shell, and counts as a failure.
failed_runs=0
for options in default failglob nullglob nocasematch; do
    (
        [ "$options" = default ] || shopt -s "$options"
        run_cases
        exit "$((failures > 0 ? 1 : 0))"
    ) || { echo "$options: completion failed"; failed_runs=$((failed_runs + 1)); }
done

# The lines with their expected results, typed into a real bash.
if command -v python3 >/dev/null; then
    for options in default failglob; do
        (
            expect_tab() { printf '%s\0%s\0' "$1" "$2"; }
            expect() { :; }
            run_cases
        ) | python3 "$here/bash_readline_tab.py" "$script" ${options#default} ||
            failed_runs=$((failed_runs + 1))
    done
else
    echo "python3 not found: the lines were not typed into a real bash"
fi

[ "$failed_runs" -eq 0 ] || exit 1
echo "all completion cases passed"
