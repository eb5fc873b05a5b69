#!/usr/bin/env bash
# Drives the bash completion function as bash does (COMP_WORDS and
# COMP_CWORD set, the function called with the command's name) and checks
# the candidates it leaves in COMPREPLY, quoting included.
# Usage: bash_completion_test.sh PROGRAM COMPLETION_SCRIPT
set -u
program=$1
source "$2"
failures=0

# expect "WORD..." -- CANDIDATE...: completing the last word gives exactly these.
expect() {
    local words=() expected=()
    while [ "$1" != "--" ]; do words+=("$1"); shift; done
    shift
    expected=("$@")
    COMP_WORDS=(quantivo-convert "${words[@]}")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _quantivo_convert "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    if [ "${COMPREPLY[*]-}" != "${expected[*]-}" ] || [ "${#COMPREPLY[@]}" -ne "${#expected[@]}" ]; then
        echo "completing [${words[*]}]: got <${COMPREPLY[*]-}>, expected <${expected[*]-}>"
        failures=$((failures + 1))
    fi
}

# Categories with blanks, quoted with backslashes; the alias beside them.
expect Electric -- 'Electric\ charge' 'Electric\ current' 'electric\ potential' 'Electric\ resistance' 'Electric\ resistivity'
# A unit of the category typed before it, the category itself quoted.
expect 'Electric\ resistivity' Ohm-circ -- 'Ohm-circ.\ mil\ per\ foot' 'Ohm-circ.\ mil/foot'
expect "'Electric resistivity'" 'Ohm-circ' -- 'Ohm-circ.\ mil\ per\ foot' 'Ohm-circ.\ mil/foot'
# Punctuation that the shell would read.
expect Force Gram-F -- 'Gram-Force\ \(\!\!\!\)' gram-force
# Inside an open quote the names stay as they are.
expect "'Electric res" -- 'Electric resistance' 'Electric resistivity'
# TO shares a category with FROM; after TO comes the number.
expect degC deg -- degc 'deg\ c' 'degree\ celsius' 'degrees\ celsius' degf 'deg\ f' 'degree\ fahrenheit' 'degrees\ fahrenheit'
expect Temperature C F '' --
expect --li -- --list
expect --list Temp -- Temperature temp
expect --separator '' --
expect --batch '' --

[ "$failures" -eq 0 ] || { echo "$failures completion case(s) failed"; exit 1; }
echo "all completion cases passed"
