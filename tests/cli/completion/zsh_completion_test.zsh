#!/usr/bin/env zsh
# Drives the zsh completion as a user does: an interactive zsh on a pseudo
# terminal (zpty) with compinit and the completion's folder in fpath types
# each line and presses Tab. A compadd wrapper records the candidates as
# zsh will insert them (quoted) and the listing's line for each (the name
# and what it stands for), and a key bound after Tab records the line that
# the completion left, so the candidates, their descriptions and the
# quoting that lands on the command line are checked.
# Usage: zsh_completion_test.zsh PROGRAM COMPLETION_FOLDER
emulate -L zsh
setopt err_return no_unset
zmodload zsh/zpty

program=$1
completion_folder=${2:A}
work=$(mktemp -d)
log=$work/log

# Each case: the words after the command's name as typed, Tab pressed at the
# end; the candidates expected, one per line; the line after Tab, or "-"
# where the candidates are ambiguous and the line is left to zsh; and the
# listing's lines expected (blanks squeezed), or "-" where they are not
# checked.
cases=(
  # Categories with blanks, backslash-quoted; the alias beside them.
  'Electric'
  $'Electric\\ charge\nElectric\\ current\nelectric\\ potential\nElectric\\ resistance\nElectric\\ resistivity'
  '-'
  '-'
  # A unit of the category typed before it, the category itself quoted.
  'Electric\ resistivity Ohm-circ.\ mil\ p'
  'Ohm-circ.\ mil\ per\ foot'
  'Electric\ resistivity Ohm-circ.\ mil\ per\ foot '
  '-'
  "'Electric resistivity' Ohm-circ"
  $'Ohm-circ.\\ mil\\ per\\ foot\nOhm-circ.\\ mil/foot'
  "'Electric resistivity' Ohm-circ.\\ mil"
  '-'
  # Punctuation that the shell would read: parentheses and "!".
  'Force Gram-F'
  $'Gram-Force\\ \\(\\!\\!\\!\\)\ngram-force'
  '-'
  '-'
  'Force Gram-Force\ ('
  'Gram-Force\ \(\!\!\!\)'
  'Force Gram-Force\ \(\!\!\!\) '
  '-'
  # Inside an open quote the names stay as they are.
  "'Electric res"
  $'Electric resistance\nElectric resistivity'
  "'Electric resist"
  '-'
  # Units with SI prefixes as the converter reads them: a prefix typed
  # narrows to it; TO after a FROM with a prefix.
  'Pressure kP'
  'kPa'
  'Pressure kPa '
  '-'
  'Capacitance n'
  'nF'
  'Capacitance nF '
  '-'
  'Mass kilot'
  $'kilotonne\nkilotonnes'
  'Mass kilotonne'
  '-'
  'mm inc'
  $'Inch\ninches'
  '-'
  '-'
  # TO shares a category with FROM; after TO comes the number.
  'degC deg'
  $'degc\ndeg\\ c\ndegree\\ celsius\ndegrees\\ celsius\ndegf\ndeg\\ f\ndegree\\ fahrenheit\ndegrees\\ fahrenheit\ndegk\ndeg\\ k\ndegree\\ kelvin\ndegrees\\ kelvin'
  '-'
  '-'
  'Temperature C F '
  ''
  'Temperature C F '
  '-'
  '--li'
  '--list'
  '--list '
  '-'
  '--list Temp'
  $'Temperature\ntemp'
  '-'
  '-'
  '--separator '
  ''
  '--separator '
  '-'
  # Names that differ only in case: zsh keeps the typed case and inserts
  # what they share.
  'Length Stat'
  $'Statute\\ mile\nstatute\\ miles'
  'Length Statute\ mile'
  '-'
  "Length 'nau"
  $'Nautical mile\nnautical miles\nnauticalmile\nnauticalmiles'
  "Length 'nautical"
  '-'
  # Each candidate's description: what a name means, or the option's purpose.
  'Length Foot metre'
  $'metre\nmetres'
  'Length Foot metre'
  $'metre -- Length: Meter\nmetres -- Length: Meter'
  'Minute'
  $'Minute\nminutes\nminute\\ of\\ arc\nminutes\\ of\\ arc'
  '-'
  $'Minute -- Plane angle; Time\nminutes -- Plane angle: Minute; Time: Minute\nminute of arc -- Plane angle: Minute\nminutes of arc -- Plane angle: Minute'
  'voltage'
  'voltage'
  'voltage '
  'voltage -- category El. potential,electromot force'
  'Temperatur'
  'Temperature'
  'Temperature '
  'Temperature -- category'
  'Temperature C Fa'
  $'Farenheit\nfahrenheit'
  '-'
  $'Farenheit -- Temperature\nfahrenheit -- Temperature: Farenheit'
  '-'
  $'--batch\n--factor\n--help\n--json\n--list\n--separator\n--version\n-h\n-V'
  '-'
  $'--batch -- read CATEGORY FROM TO NUMBER lines from standard input\n--factor -- show how the pair converts\n--help -- display the help and exit\n--json -- write a JSON document instead\n--list -- list the categories, or the units of CATEGORY\n--separator -- use C as the decimal separator (--separator=C)\n--version -- output version information and exit\n-h -- display the help and exit\n-V -- output version information and exit'
  # After an option with its value joined, and after -V.
  '--separator=, Len'
  'Length'
  '--separator=, Length '
  '-'
  '-V '
  ''
  '-V '
  '-'
)

# The session: no prompt to speak of, nothing listed or beeped on Tab, and
# Ctrl-X to write the line to the log and clear it.
cat > $work/init.zsh <<INIT
PS1='> '
path=(${program:h} \$path)
fpath=($completion_folder \$fpath)
autoload -Uz compinit && compinit -u -D
unsetopt auto_list auto_menu list_beep beep
compadd() {
  local -a matched
  local -i display=\${@[(i)-d]}
  builtin compadd -A matched "\$@"
  print -rl -- "\${(@)matched/#/candidate }" >> $log
  (( display >= \$# )) || print -rl -- "\${(@)\${(@P)@[display+1]}/#/display }" >> $log
  builtin compadd "\$@"
}
record_line() { print -r -- "line \$BUFFER" >> $log; BUFFER= }
zle -N record_line
bindkey '^X' record_line
INIT
: > $log

zpty session zsh -f -i
# Set only now: the session's shell is a fork of this one and must not
# remove the folder when it ends.
trap 'rm -rf -- $work' EXIT
zpty -w session "source $work/init.zsh"
local -i i
for ((i = 1; i <= $#cases; i += 4)); do
  zpty -w -n session "quantivo-convert ${cases[i]}"$'\t\x18'
done

# Wait for the last line to be recorded (a generous bound, against a hang).
local -i expected_lines=$(( $#cases / 4 )) waited=0
until (( $(grep -c '^line ' $log) >= expected_lines )); do
  (( ++waited <= 200 )) || { print "zsh did not complete all lines in time"; cat $log; exit 1 }
  sleep 0.1
done
zpty -d session

# The log again, case by case: the candidates and the listing, then the
# line.
local -a got_candidates got_displays got_lines
local collected="" displayed="" entry
while IFS= read -r entry; do
  case $entry in
    candidate\ *) collected+=${collected:+$'\n'}${entry#candidate } ;;
    display\ *) displayed+=${displayed:+$'\n'}${(j: :)${(s: :)entry#display }} ;;
    line\ *)
      got_candidates+=("$collected"); got_displays+=("$displayed"); got_lines+=("${entry#line }")
      collected="" displayed=""
      ;;
  esac
done < $log

local -i failures=0 n=0
for ((i = 1; i <= $#cases; i += 4)); do
  (( ++n ))
  if [[ ${got_candidates[n]} != "${cases[i+1]}" ]]; then
    print -r -- "completing [${cases[i]}]: candidates <${got_candidates[n]//$'\n'/ }>, expected <${cases[i+1]//$'\n'/ }>"
    (( ++failures ))
  fi
  if [[ ${cases[i+2]} != - && ${got_lines[n]} != "quantivo-convert ${cases[i+2]}" ]]; then
    print -r -- "completing [${cases[i]}]: line <${got_lines[n]}>, expected <quantivo-convert ${cases[i+2]}>"
    (( ++failures ))
  fi
  if [[ ${cases[i+3]} != - && ${got_displays[n]} != "${cases[i+3]}" ]]; then
    print -r -- "completing [${cases[i]}]: listing <${got_displays[n]//$'\n'/ | }>, expected <${cases[i+3]//$'\n'/ | }>"
    (( ++failures ))
  fi
done

(( failures == 0 )) || { print "$failures completion check(s) failed"; exit 1 }
print "all completion cases passed"
