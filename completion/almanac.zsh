#compdef monthview halfyear dayfinder
# Completion of monthview, halfyear and dayfinder in zsh: the options, month names where a month
# may stand, and the words today and now. A year, a day and a date are typed, never a file name.
# Installed once for each program, as _monthview, _halfyear and _dayfinder.

local program=${service:-${words[1]:t}} word name
local -a operands months names
local -i i options=1 month_first=0
for (( i = 2; i < CURRENT; i++ )); do
  if (( options )) && [[ $words[i] == -- ]]; then
    options=0
  elif (( ! options )) || [[ $words[i] != -* ]]; then
    operands+=("$words[i]")
  fi
done
if (( options )) && [[ $PREFIX == -* ]]; then
  compadd -- --help --version -h -V
  return
fi

# The month names in the spelling the word begun takes: Feb after F, FEB after FE, else feb.
months=(jan feb mar apr may jun jul aug sep oct nov dec)
case $PREFIX in
  [A-Z][A-Z]*) names=(${(U)months}) ;;
  [A-Z]*) names=(${(C)months}) ;;
  *) names=($months) ;;
esac

# Whether the first operand is a month as the programs take it: the first three letters of a
# name in one of its three spellings, or a number from 1 to 12.
word=${operands[1]-}
if [[ $word =~ '^(0?[1-9]|1[0-2])$' ]]; then
  month_first=1
else
  for name in $months; do
    [[ ${word[1,3]} == ($name|${(C)name}|${(U)name}) ]] && month_first=1
  done
fi

case $program:${#operands} in
  monthview:0 | dayfinder:0) compadd -a names; compadd today now ;;
  halfyear:0) compadd today now ;;
  # After a year, its month; after a month, the year, which is typed.
  monthview:1) (( month_first )) || compadd -a names ;;
  # YEAR MONTH DAY; after a month name, the day.
  dayfinder:1) [[ $word == <-> ]] && compadd -a names ;;
esac
(( compstate[nmatches] > 0 ))
