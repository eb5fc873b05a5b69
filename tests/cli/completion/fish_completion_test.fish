#!/usr/bin/env fish
# Asks fish for the completions of command lines (complete -C), with the
# completion's folder where fish looks for completions and the program on
# PATH, and checks the candidates fish offers: unquoted, as fish lists them
# before quoting the one it inserts, each with its description.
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

# Each candidate with what it stands for, after a tab: a category, the
# category and unit that a name means, an option's purpose.
# Categories with blanks. Typed with a capital, fish keeps the matches of
# the same case; typed in lower case, it keeps all.
expect Electric 'Electric charge'\tcategory 'Electric current'\tcategory 'Electric resistance'\tcategory \
    'Electric resistivity'\tcategory
expect electric 'electric potential'\t'category El. potential,electromot force' 'Electric charge'\tcategory \
    'Electric current'\tcategory 'Electric resistance'\tcategory 'Electric resistivity'\tcategory
# A unit of the category typed before it, quoted either way.
expect 'Electric\ resistivity Ohm-circ' 'Ohm-circ. mil per foot'\t'Electric resistivity' \
    'Ohm-circ. mil/foot'\t'Electric resistivity'
expect "'Electric resistivity' Ohm-circ.\ mil\ p" 'Ohm-circ. mil per foot'\t'Electric resistivity'
# Punctuation that the shell would read, typed inside quotes or escaped.
expect 'Force Gram-F' 'Gram-Force (!!!)'\tForce
expect 'Force "Gram-Force (!' 'Gram-Force (!!!)'\tForce
expect 'Force Gram-Force\ \(' 'Gram-Force (!!!)'\tForce
# Inside an open quote.
expect "'Electric res" 'Electric resistance'\tcategory 'Electric resistivity'\tcategory
expect "Length 'nau" 'Nautical mile'\tLength 'nautical miles'\t'Length: Nautical mile' \
    nauticalmile\t'Length: Nautical mile' nauticalmiles\t'Length: Nautical mile'
# A name that several categories use, described for each.
expect Minute Minute\t'Plane angle; Time'
expect 'Length Foot metre' metre\t'Length: Meter' metres\t'Length: Meter'
# TO shares a category with FROM; after TO comes the number.
expect 'degC deg' 'deg c'\t'Temperature: Celsius' 'deg f'\t'Temperature: Farenheit' 'deg k'\t'Temperature: Kelvin' \
    degc\t'Temperature: Celsius' degf\t'Temperature: Farenheit' degk\t'Temperature: Kelvin' \
    'degree celsius'\t'Temperature: Celsius' 'degree fahrenheit'\t'Temperature: Farenheit' \
    'degree kelvin'\t'Temperature: Kelvin' 'degrees celsius'\t'Temperature: Celsius' \
    'degrees fahrenheit'\t'Temperature: Farenheit' 'degrees kelvin'\t'Temperature: Kelvin'
# Units with SI prefixes as the converter reads them, a prefix typed
# narrowing to it, and TO after a FROM with a prefix.
expect 'Pressure kP' kPa\t'Pressure: 1e3 Newton/m**2'
expect 'Mass kilot' kilotonne\t'Mass: 1e6 Kilogram' kilotonnes\t'Mass: 1e6 Kilogram'
expect 'mm inc' inches\t'Length: Inch' Inch\tLength
expect 'Temperature C F '
# Options, and what follows them.
expect --li --list\t'list the categories, or the units of CATEGORY'
expect - -h\t'display the help and exit' -V\t'output version information and exit' \
    --batch\t'read CATEGORY FROM TO NUMBER lines from standard input' --factor\t'show how the pair converts' \
    --help\t'display the help and exit' --json\t'write a JSON document instead' \
    --list\t'list the categories, or the units of CATEGORY' \
    --separator\t'use C as the decimal separator (--separator=C)' \
    --version\t'output version information and exit'
expect '--list Temp' Temperature\tcategory
expect '--separator '
expect '--separator=, Length Foot Me' Meter\tLength
expect '-V '

if test $failures -ne 0
    echo "$failures completion case(s) failed"
    exit 1
end
echo "all completion cases passed"
