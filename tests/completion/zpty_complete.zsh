#!/usr/bin/env zsh
# Completes each command line given in an interactive zsh on a pseudo-terminal (zpty) whose
# fpath starts with FOLDER, and prints for each line the matches completion added, one line of
# words per line given: zpty_complete.zsh FOLDER LINE... Each line is typed, then Tab; a Tab
# inside a line is pressed where it stands, and the matches of each Tab are printed in turn,
# separated by " | ".
emulate -L zsh
zmodload zsh/zpty || exit 77
folder=$1
shift
zpty session zsh -f -i
zpty -w session "PS1='> '; bindkey -e; fpath=(${(q)folder} \$fpath); autoload -Uz compinit; compinit -u -D"
# Every match added is also printed between markers, so that the test reads the matches rather
# than the terminal's drawing of them. A call that only asks which words match (-O, -A, -D)
# adds none.
zpty -w session 'compadd() { local -a hits; if (( ! ${@[(I)-[OAD]*]} )); then builtin compadd -O hits "$@"; print -r -- "<<${(j: :)hits}>>"; fi; builtin compadd "$@"; }'
# Tab completes and then says so, so that the next keys are sent only once it has finished: keys
# that arrive while a completion runs may cut it short.
zpty -w session 'tab_done() { zle complete-word; print -r -- "<<TAB_DONE>>"; }; zle -N tab_done; bindkey "^I" tab_done'
# Reads up to the output of `echo DONE_$(( n ))`, which, unlike its echoed input, holds the
# number whole.
read_to_mark() {
  local output
  while zpty -r session output; do
    [[ $output == *DONE_$1* && $output != *'$(('* ]] && return
  done
}
# Reads up to the end of a completion; the matches printed meanwhile go to `found`.
read_to_tab_done() {
  local output rest hits
  while zpty -r session output; do
    while [[ $output == *'<<'*'>>'* ]]; do
      rest=${output#*<<}
      hits=${rest%%>>*}
      [[ $hits == TAB_DONE ]] && return
      found+=(${(s: :)hits})
      output=${rest#*>>}
    done
  done
}
zpty -w session 'echo DONE_$(( 0 ))'
read_to_mark 0
integer n=0
for line in "$@"; do
  (( n++ ))
  # Tab completes; Ctrl-U drops the line.
  tabs=()
  for piece in "${(@ps:\t:)line}"; do
    found=()
    zpty -w -n session "$piece"$'\t'
    read_to_tab_done
    tabs+=("${(j: :)${(u)found}}")
  done
  zpty -w session $'\C-u'"echo DONE_\$(( $n ))"
  read_to_mark $n
  print -r -- "${(pj: | :)tabs}"
done
zpty -d session
