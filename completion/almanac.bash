# Completion of monthview, halfyear and dayfinder in bash: the options, month names where a month
# may stand, and the words today and now. A year, a day and a date are typed, never a file name.
# Installed once for each program, under its name, where bash-completion loads it.

# The month names in the spelling the word begun takes: Feb after F, FEB after FE, else feb.
_almanac_months() {
  local cur=$1 month
  local -a months=(jan feb mar apr may jun jul aug sep oct nov dec)
  for month in "${months[@]}"; do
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
  local program=${1##*/} cur=${COMP_WORDS[COMP_CWORD]}
  local -a operands=()
  local i options=1
  for ((i = 1; i < COMP_CWORD; i++)); do
    if ((options)) && [[ ${COMP_WORDS[i]} == -- ]]; then
      options=0
    elif ! ((options)) || [[ ${COMP_WORDS[i]} != -* ]]; then
      operands+=("${COMP_WORDS[i]}")
    fi
  done
  COMPREPLY=()
  if ((options)) && [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W '--help --version -h -V' -- "$cur")
    return
  fi
  local words=''
  case $program:${#operands[@]} in
    monthview:0 | dayfinder:0) words="$(_almanac_months "$cur") today now" ;;
    halfyear:0) words='today now' ;;
    monthview:1)
      # After a year, its month; after a month, the year, which is typed.
      _almanac_is_month "${operands[0]}" || words=$(_almanac_months "$cur")
      ;;
    dayfinder:1)
      # YEAR MONTH DAY; after a month name, the day.
      [[ ${operands[0]} =~ ^[0-9]+$ ]] && words=$(_almanac_months "$cur")
      ;;
  esac
  [[ -n $words ]] && mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}

complete -F _almanac monthview halfyear dayfinder
