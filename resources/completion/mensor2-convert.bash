# bash completion for mensor2-convert: options, categories and the measure
# names of the chosen category, taken from `mensor2-convert --list` at
# completion time so they always match the installed tables.
#
# Measure names hold spaces, colons, parentheses and brackets. Bash splits
# COMP_WORDS at colons and equals signs, so the line is read again here, quote
# by quote, and each name is written back quoted the way the word was begun:
# inside "..." or '...', or with backslashes.

# Reads COMP_LINE up to the cursor. Sets the caller's _mensor2_args (the
# finished arguments, unquoted), _mensor2_word (the unquoted argument under the
# cursor), _mensor2_quote (the quote still open there: ', " or empty) and
# _mensor2_done (the part of that argument before the text readline replaces).
_mensor2_convert_parse()
{
    local line=${COMP_LINE:0:COMP_POINT} breaks=${COMP_WORDBREAKS-$' \t\n"\'><=;|&(:'}
    local i c quote="" word="" done="" started=""
    _mensor2_args=()
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        if [[ $quote == "'" ]]; then
            if [[ $c == "'" ]]; then quote=""; else word+=$c; fi
        elif [[ $quote == '"' ]]; then
            if [[ $c == '"' ]]; then
                quote=""
            elif [[ $c == '\' && $((i + 1)) -lt ${#line} && ${line:i+1:1} == [\"\\\$\`] ]]; then
                word+=${line:i+1:1}
                ((i++))
            else
                word+=$c
            fi
        elif [[ $c == [[:space:]] ]]; then
            if [[ -n $started ]]; then
                _mensor2_args+=("$word")
            fi
            word="" done="" started=""
        elif [[ $c == '\' ]]; then
            started=1
            if ((i + 1 < ${#line})); then
                word+=${line:i+1:1}
                ((i++))
            fi
        elif [[ $c == [\"\'] ]]; then
            started=1 quote=$c
            # readline completes from just after an opening quote
            done=$word
        else
            started=1
            word+=$c
            # an unquoted word-break character ends what readline replaces
            [[ $breaks == *"$c"* ]] && done=$word
        fi
    done
    _mensor2_word=$word
    _mensor2_quote=$quote
    _mensor2_done=$done
}

# Writes TEXT the way the word under the cursor continues: inside the quote
# still open there, or with a backslash before each character the shell or
# readline would take apart.
_mensor2_convert_quote()
{
    local text=$1 c out="" i
    case $_mensor2_quote in
    "'") out=${text//"'"/"'\\''"} ;;
    '"')
        for ((i = 0; i < ${#text}; i++)); do
            c=${text:i:1}
            [[ $c == [\"\\\$\`] ]] && out+='\'
            out+=$c
        done
        ;;
    *)
        for ((i = 0; i < ${#text}; i++)); do
            c=${text:i:1}
            [[ $c == [[:space:]\"\'\\\$\`\(\)\[\]\{\}\<\>:\;=\|\&\*\?\!\#\~] ]] && out+='\'
            out+=$c
        done
        ;;
    esac
    printf '%s' "$out"
}

_mensor2_convert()
{
    # Filled in by the parser, read by the quoting: locals of this call alone.
    local -a _mensor2_args
    local i _mensor2_word _mensor2_quote _mensor2_done
    _mensor2_convert_parse
    local -a args=("${_mensor2_args[@]}")
    local cur=$_mensor2_word program=${args[0]:-mensor2-convert}
    COMPREPLY=()

    # The command as typed lists the names, so a build folder's copy completes too.
    [[ $program == */* && ! -x $program ]] && program=mensor2-convert
    [[ $program == */* ]] || program=$(type -P "$program") || program=mensor2-convert

    local mode=convert options_end="" value_of=""
    local -a positional=()
    for ((i = 1; i < ${#args[@]}; i++)); do
        local a=${args[i]}
        if [[ -n $value_of ]]; then
            value_of=""
        elif [[ -z $options_end && $a == -- ]]; then
            options_end=1
        elif [[ -z $options_end && ($a == --decimals || $a == --decimal-separator) ]]; then
            value_of=$a
        elif [[ -z $options_end && $a == --list ]]; then
            mode=list
        elif [[ -z $options_end && $a == --table ]]; then
            mode=table
        elif [[ -z $options_end && $a == --batch ]]; then
            mode=batch
        elif [[ -z $options_end && ($a == --help || $a == -h || $a == --version) ]]; then
            mode=done
        elif [[ -z $options_end && $a == --* ]]; then
            :
        else
            positional+=("$a")
        fi
    done

    local -a candidates=()
    if [[ $value_of == --decimals ]]; then
        candidates=(0 1 2 3 4 5 6 7 8 9 10)
    elif [[ $value_of == --decimal-separator ]]; then
        candidates=(. ,)
    elif [[ -z $options_end && $cur == --decimals=* ]]; then
        candidates=(--decimals={0..10})
    elif [[ -z $options_end && $cur == --decimal-separator=* ]]; then
        candidates=(--decimal-separator=. --decimal-separator=,)
    elif [[ -z $options_end && $cur == -* ]]; then
        case $mode in
        batch) candidates=(--decimal-separator) ;;
        done) ;;
        list) ;;
        *) candidates=(--decimals --decimal-separator)
           ((${#positional[@]} == 0)) && [[ $mode == convert ]] &&
               candidates+=(--list --table --batch --help --version) ;;
        esac
    else
        local wanted=""
        case $mode:${#positional[@]} in
        convert:0 | table:0 | list:0) wanted=categories ;;
        convert:1 | convert:2 | table:1) wanted=measures ;;
        esac
        if [[ $wanted == categories ]]; then
            mapfile -t candidates < <("$program" --list 2>/dev/null)
        elif [[ $wanted == measures ]]; then
            mapfile -t candidates < <("$program" --list "${positional[0]}" 2>/dev/null)
        fi
    fi

    # Names that begin with the typed text; failing that, in any letter case.
    local -a matches=()
    local name
    for name in "${candidates[@]}"; do
        [[ $name == "$cur"* ]] && matches+=("$name")
    done
    if ((${#matches[@]} == 0)) && [[ -n $cur ]]; then
        for name in "${candidates[@]}"; do
            [[ ${name,,} == "${cur,,}"* ]] && matches+=("$name")
        done
    fi
    for name in "${matches[@]}"; do
        COMPREPLY+=("$(_mensor2_convert_quote "${name:${#_mensor2_done}}")")
    done
    return 0
}

complete -F _mensor2_convert mensor2-convert
