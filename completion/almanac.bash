# Completion of monthview, halfyear and dayfinder in bash, through bash-completion: the options,
# the words --color= takes, month names where a month may stand, and today, now, tomorrow and
# yesterday. A year, a day and a date are typed, so an operand is never completed as a file name;
# a redirection is, as for any command. Installed once, under monthview's name, with halfyear and
# dayfinder as links to it: bash-completion loads a program's completion by the program's name.

# A word as the program receives it, for the simple words a month or a year is written in: the
# quotes and backslashes dropped. Nothing is expanded, so nothing typed is ever run.
_almanac_unquoted() {
  local word=$1
  printf '%s' "${word//[\"\'\\]/}"
}

# The month names in the spelling the word begun takes: Feb after F, FEB after FE, else feb.
_almanac_months() {
  local cur=$1 month
  for month in jan feb mar apr may jun jul aug sep oct nov dec; do
    case $cur in
      [A-Z][A-Z]*) month=${month^^} ;;
      [A-Z]*) month=${month^} ;;
    esac
    printf '%s\n' "$month"
  done
}

# Whether a word is a month as the programs take it: the first three letters of a name in one of
# its three spellings, or a number from 1 to 12.
_almanac_is_month() {
  local word=$1 name
  [[ $word =~ ^(0?[1-9]|1[0-2])$ ]] && return 0
  for name in jan feb mar apr may jun jul aug sep oct nov dec; do
    case ${word:0:3} in
      "$name" | "${name^}" | "${name^^}") return 0 ;;
    esac
  done
  return 1
}

_almanac() {
  local cur prev words cword split
  _init_completion -s || return
  local program=${words[0]##*/} word i options=1
  local -a operands=()
  for ((i = 1; i < cword; i++)); do
    word=${words[i]}
    if ((options)) && [[ $word == -- ]]; then
      options=0
    elif ((options)) && [[ $word == -?* ]]; then
      # The help and the version end the program: nothing typed after them counts.
      case $word in
        -h | --help | -V | --version) return ;;
      esac
    else
      operands+=("$(_almanac_unquoted "$word")")
    fi
  done

  if [[ $prev == --color ]] && $split; then
    mapfile -t COMPREPLY < <(compgen -W 'auto always never' -- "$cur")
    return
  fi
  if ((options)) && [[ $cur == -* ]]; then
    local flags='-h --help -V --version'
    case $program in
      monthview) flags+=' -3 --color=' ;;
      halfyear) flags+=' --color=' ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$flags" -- "$cur")
    [[ ${COMPREPLY[*]} == --color= ]] && compopt -o nospace
    return
  fi

  cur=$(_almanac_unquoted "$cur")
  local first=${operands[0]-} day_words='today now tomorrow yesterday' candidates=''
  case $program:${#operands[@]} in
    monthview:0 | dayfinder:0) candidates="$(_almanac_months "$cur") $day_words" ;;
    halfyear:0) candidates=$day_words ;;
    monthview:1)
      # After a year, its month; after a month, the year, which is typed. A date, or a day
      # word, is the whole answer.
      if [[ $first == [0-9]* && $first != *-* ]] && ! _almanac_is_month "$first"; then
        candidates=$(_almanac_months "$cur")
      fi
      ;;
    dayfinder:1)
      # YEAR MONTH DAY, or DAY MONTHNAME YEAR: after a number, the month; after a month name,
      # the day, which is typed.
      [[ $first =~ ^[0-9]+$ ]] && candidates=$(_almanac_months "$cur")
      ;;
  esac
  [[ -n $candidates ]] && mapfile -t COMPREPLY < <(compgen -W "$candidates" -- "$cur")
  return 0
}

complete -F _almanac monthview halfyear dayfinder
