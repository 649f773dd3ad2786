#!/usr/bin/env bash
# mensor2-convert built for another CPU against the reference build, output for
# output: the --table of every measure of every category for a few values, and
# batches of every pair of each category with inputs of every kind the input
# field takes (signs, blanks, separators, exponents, long digit strings, values
# at and beyond the edges of the double and extended ranges, invalid texts),
# with every number of decimals. Any difference fails and is shown. The
# measure names reach the program as arguments, non-ASCII ones included.
# usage: compare_cli.sh REFERENCE_PROGRAM PROGRAM [EMULATOR [EMULATOR_ARGUMENT...]]
set -euo pipefail
reference=$1
program=$2
emulator=("${@:3}")
export LC_ALL=C.UTF-8
work=$(mktemp -d /tmp/mensor2-compare.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Runs the program under test, through the emulator when there is one.
run() {
    "${emulator[@]}" "$program" "$@"
}

failures=0
compare() { # NAME REFERENCE_FILE OUTPUT_FILE
    if cmp -s "$2" "$3"; then
        printf 'compare-cli: %s: %s lines alike\n' "$1" "$(wc -l <"$2")"
    else
        printf 'compare-cli: FAILED: %s differs from the reference:\n' "$1"
        diff "$2" "$3" | head -20
        failures=$((failures + 1))
    fi
}

# Every measure of every category as the source of a table, for each value.
values=(1 -1234.5678e3 0.000123456789)
n=0
while IFS= read -r category; do
    while IFS= read -r measure; do
        for value in "${values[@]}"; do
            n=$((n + 1))
            printf '%d\t%s\t%s\t%s\n' "$n" "$category" "$measure" "$value"
        done
    done < <("$reference" --list "$category")
done < <("$reference" --list) >"$work/tables"

tables() { # JOBS OUTPUT_DIR RUNNER: one file per table, named by its number
    local n category measure value output
    while IFS=$'\t' read -r n category measure value; do
        output=$("$3" --table "$category" "$measure" "$value" --decimals 10 2>&1 || true)
        # Every run prints a table or a reason. Nothing at all means the
        # emulator did not start the program (Wine can fail so on a loaded
        # machine); one more start tells that from a program that stays silent.
        if [[ -z $output ]]; then
            echo "compare-cli: table $n printed nothing; started once more" >&2
            output=$("$3" --table "$category" "$measure" "$value" --decimals 10 2>&1 || true)
        fi
        printf '== %s | %s | %s\n%s\n' "$category" "$measure" "$value" "$output" >"$2/$n"
    done <"$1"
}
mkdir -p "$work/reference" "$work/program"
tables "$work/tables" "$work/reference" "$reference"
# An emulated program starts slowly: as many runs at a time as there are cores.
split -n "l/$(nproc)" "$work/tables" "$work/part."
for part in "$work"/part.*; do
    tables "$part" "$work/program" run &
done
wait
for ((i = 1; i <= n; i++)); do cat "$work/reference/$i"; done >"$work/tables.reference"
for ((i = 1; i <= n; i++)); do cat "$work/program/$i"; done >"$work/tables.program"
compare "--table of every measure ($n tables)" "$work/tables.reference" "$work/tables.program"

# One batch per decimal separator: every ordered pair of each category with
# each input, the decimals running through 0 to 10.
inputs=(1 0 -0 0.1 2.5 -17.80 " 42 " +3 .5 5. . -. 1e300 1.7976931348623157e308 1e308 1e-320
    1e-4940 1.18973149535723176502e4932 1e4933 1e5000 0.05e-99999999999999999999
    18446744073709551617 123456789012345678901234567890.123456789012345678901234567890
    4.9406564584124654e-324 2.4703282292062328e-324 987654321.987654321 -273.15 1,5 abc - "")
make_batch() { # SEPARATOR
    local n=0 category source target input
    while IFS= read -r category; do
        mapfile -t measures < <("$reference" --list "$category")
        for source in "${measures[@]}"; do
            for target in "${measures[@]}"; do
                for input in "${inputs[@]}"; do
                    [[ $1 == , ]] && input=${input//./,}
                    printf '%s\t%s\t%s\t%s\t%d\n' "$category" "$source" "$target" "$input" $((n % 11))
                    n=$((n + 1))
                done
            done
        done
    done < <("$reference" --list)
}
for separator in . ,; do
    make_batch "$separator" >"$work/batch"
    "$reference" --batch --decimal-separator "$separator" <"$work/batch" >"$work/batch.reference" || true
    run --batch --decimal-separator "$separator" <"$work/batch" >"$work/batch.program" || true
    compare "batch with \"$separator\"" "$work/batch.reference" "$work/batch.program"
done

[[ $failures == 0 ]] || exit 1
