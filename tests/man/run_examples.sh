#!/bin/sh
# Runs each command under a man page's EXAMPLES with the built programs first on PATH: each must
# end with status 0, print something, and say nothing on standard error.
set -u
page=$1
PATH=$2:$PATH
export PATH
err=$(mktemp) || exit 1
trap 'rm -f "$err"' EXIT
commands=$(sed -n '/^\.SH EXAMPLES/,/^\.SH /p' "$page" | sed -n '/^\.EX/,/^\.EE/p' |
  grep -v '^\.E[XE]' | sed -e "s/\\\\(aq/'/g" -e 's/\\(rs/\\/g' -e 's/\\-/-/g')
[ -n "$commands" ] || { echo "$page: no example"; exit 1; }
status=0
while IFS= read -r command; do
  out=$(sh -c "$command" 2>"$err")
  ended=$?
  if [ "$ended" != 0 ]; then
    printf '%s: %s ended with status %s\n' "$page" "$command" "$ended"
    status=1
  elif [ -z "$out" ] || [ -s "$err" ]; then
    printf '%s: %s printed nothing, or wrote to stderr: %s\n' "$page" "$command" "$(cat "$err")"
    status=1
  fi
done <<END
$commands
END
exit "$status"
