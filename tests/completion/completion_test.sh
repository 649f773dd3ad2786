#!/usr/bin/env bash
# The bash completion of mensor2-convert, driven the way bash drives it: the
# line and cursor in COMP_LINE/COMP_POINT, the words in COMP_WORDS/COMP_CWORD,
# the function called as `complete -p` names it, its COMPREPLY compared with
# what each case expects (one entry a line, in order).
# usage: completion_test.sh COMPLETION_FILE MENSOR2_CONVERT
set -uo pipefail

completion=$1
program=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
PATH=$(dirname "$program"):$PATH
export LC_ALL=C.UTF-8

# shellcheck source=/dev/null
source "$completion"
registered=$(complete -p mensor2-convert 2>/dev/null)
if [[ $registered != "complete -F "*" mensor2-convert" ]]; then
    echo "FAIL registration: 'complete -p mensor2-convert' says '$registered'"
    exit 1
fi
function=${registered#complete -F }
function=${function%% *}

failures=0
# check NAME LINE EXPECTED...: completes at the end of LINE.
check()
{
    local name=$1 line=$2
    shift 2
    COMP_LINE=$line
    COMP_POINT=${#line}
    # Bash would split at its word breaks too; the function reads COMP_LINE.
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_TYPE=9 COMP_KEY=9
    COMPREPLY=()
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
    local got expected
    got=$(printf '%s\n' "${COMPREPLY[@]}")
    expected=$(printf '%s\n' "$@")
    if [[ $got != "$expected" ]]; then
        echo "FAIL $name"
        echo "  line:     [$line]"
        echo "  expected: $(printf '[%s] ' "$@")"
        echo "  got:      $(printf '[%s] ' "${COMPREPLY[@]}")"
        failures=$((failures + 1))
    fi
}

# Options
check "every option at the start" 'mensor2-convert --' \
    --decimals --decimal-separator --list --table --batch --help --version
check "options by their beginning" 'mensor2-convert --d' --decimals --decimal-separator
check "no mode option after a category" 'mensor2-convert Areas --' --decimals --decimal-separator
check "batch takes only the separator" 'mensor2-convert --batch --' --decimal-separator
check "decimals as the next word" 'mensor2-convert --decimals 1' 1 10
check "decimals after an equals sign" 'mensor2-convert --decimals=' 0 1 2 3 4 5 6 7 8 9 10
check "separators" 'mensor2-convert --decimal-separator ' . ,
check "nothing after help" 'mensor2-convert --help ' ""
check "after -- a dash is no option" 'mensor2-convert -- -' ""

# Categories
check "every category" 'mensor2-convert ' \
    Areas Distances Liquids Financial Weights 'Dry\ Measures' Temperatures
check "category with a space, escaped" 'mensor2-convert Dr' 'Dry\ Measures'
check "category inside double quotes" 'mensor2-convert "Dr' 'Dry Measures'
check "category inside single quotes" "mensor2-convert 'Dr" 'Dry Measures'
check "category in another letter case" 'mensor2-convert --decimals 3 temp' Temperatures
check "category of --list" 'mensor2-convert --list W' Weights
check "category after the options" 'mensor2-convert --decimals=3 --decimal-separator , Li' Liquids

# Measures of the chosen category
check "measures escaped" 'mensor2-convert Temperatures Today\:\ R' \
    'Today\:\ Rankine\ \(°R\)' 'Today\:\ Réaumur\ \(°Ré\)' 'Today\:\ Rømer\ \(°Rø\)'
check "measures after a colon that splits the word" 'mensor2-convert Temperatures Today:\ Ra' \
    '\ Rankine\ \(°R\)'
check "measures inside double quotes" 'mensor2-convert Temperatures "Today: Cel' \
    'Today: Celsius (°C)'
check "measures inside single quotes" "mensor2-convert Temperatures 'Today: Cel" \
    'Today: Celsius (°C)'
check "brackets, equals and ampersand escaped" 'mensor2-convert Weights Egypt\:\ Deben\ \(O' \
    'Egypt\:\ Deben\ \(Old\ \&\ Middle\ Kingdom\)'
check "brackets inside double quotes" 'mensor2-convert Financial "Byzantine: Bilion P' \
    'Byzantine: Bilion Politika [bilion = debased silver]'
check "measure in another letter case" 'mensor2-convert temp "today: cel' 'Today: Celsius (°C)'
check "target measure" 'mensor2-convert Liquids "Rome: Amphora" "Rome: Amph' 'Rome: Amphora'
check "measure of --table" 'mensor2-convert --table Liquids "Rome: Amph' 'Rome: Amphora'
check "nothing for the value" 'mensor2-convert Liquids "Rome: Amphora" "Rome: Amphora" ' ""
check "nothing for an unknown category" 'mensor2-convert Nowhere "Rom' ""
check "the program as typed lists the names" "$program Temperatures \"Today: Kel" \
    'Today: Kelvin (°K)'

if ((failures > 0)); then
    echo "$failures completion case(s) failed"
    exit 1
fi
echo "completion: all cases pass"
