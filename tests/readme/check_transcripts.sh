#!/bin/bash
# The README's transcripts are what the programs print: in each ```text block, every line that
# starts with "$ " is run with the built programs first on PATH, and what it writes, standard
# output and standard error together, must be the lines that follow it, up to the next "$ " or
# the block's end. Usage: check_transcripts.sh README BIN_DIR
set -u
# The transcripts are of a UTF-8 terminal, whatever locale the test itself was started in (a
# package build has none).
export LC_ALL=C.UTF-8
readme=$1
PATH=$(cd "$2" && pwd):$PATH
# The commands run in an empty folder of their own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0 in_block=0 command='' expected=''

check() {
  [[ -n $command ]] || return 0
  local got
  got=$(cd "$work" && bash -c "$command" 2>&1)
  if [[ $got != "$expected" ]]; then
    printf '%s: `%s` prints:\n%s\nnot:\n%s\n' "$readme" "$command" "$got" "$expected"
    status=1
  fi
  command='' expected=''
}

while IFS= read -r line; do
  if ((!in_block)); then
    [[ $line == '```text' ]] && in_block=1
    continue
  fi
  if [[ $line == '```' ]]; then
    check
    in_block=0
  elif [[ $line == '$ '* ]]; then
    check
    command=${line#'$ '}
  elif [[ -n $command ]]; then
    expected+=${expected:+$'\n'}$line
  fi
done <"$readme"
exit "$status"
