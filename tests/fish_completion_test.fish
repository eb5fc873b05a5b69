#!/usr/bin/env fish
# Asks fish for the completions of command lines (complete -C), with the
# completion's folder where fish looks for completions and the program on
# PATH, and checks the candidates fish offers: unquoted, as fish lists them
# before quoting the one it inserts.
# Usage: fish_completion_test.fish PROGRAM COMPLETION_FOLDER
set -l program $argv[1]
set -p fish_complete_path (realpath $argv[2])
set -p PATH (dirname (realpath $program))
set -g failures 0

# expect LINE CANDIDATE...: completing LINE (after the command's name) gives
# exactly these, in fish's order.
function expect
    set -l line $argv[1]
    set -l expected $argv[2..-1]
    set -l got (complete -C "quantivo-convert $line")
    if test "$got" != "$expected"; or test (count $got) -ne (count $expected)
        set -l got_text (string join ', ' -- $got)
        set -l expected_text (string join ', ' -- $expected)
        printf 'completing [%s]: got <%s>, expected <%s>\n' $line "$got_text" "$expected_text"
        set failures (math $failures + 1)
    end
end

# Categories with blanks. Typed with a capital, fish keeps the matches of
# the same case; typed in lower case, it keeps all.
expect Electric 'Electric charge' 'Electric current' 'Electric resistance' 'Electric resistivity'
expect electric 'electric potential' 'Electric charge' 'Electric current' 'Electric resistance' 'Electric resistivity'
# A unit of the category typed before it, quoted either way.
expect 'Electric\ resistivity Ohm-circ' 'Ohm-circ. mil per foot' 'Ohm-circ. mil/foot'
expect "'Electric resistivity' Ohm-circ.\ mil\ p" 'Ohm-circ. mil per foot'
# Punctuation that the shell would read, typed inside quotes or escaped.
expect 'Force Gram-F' 'Gram-Force (!!!)'
expect 'Force "Gram-Force (!' 'Gram-Force (!!!)'
expect 'Force Gram-Force\ \(' 'Gram-Force (!!!)'
# Inside an open quote.
expect "'Electric res" 'Electric resistance' 'Electric resistivity'
# TO shares a category with FROM; after TO comes the number.
expect 'degC deg' 'deg c' 'deg f' degc degf 'degree celsius' 'degree fahrenheit' 'degrees celsius' 'degrees fahrenheit'
expect 'Temperature C F '
expect --li --list
expect '--list Temp' Temperature
expect '--separator '

if test $failures -ne 0
    echo "$failures completion case(s) failed"
    exit 1
end
echo "all completion cases passed"
