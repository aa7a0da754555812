#!/bin/sh
# Checks one man page as installed (the configured page): its sections are those named after
# it, in that order, with none else; the NAME line holds "calendar"; SEE ALSO names cal(1),
# ncal(1), date(1) and the other programs; no line is over 80 bytes; and it renders with every
# warning on and none given, through mandoc's lint, groff, and man as lintian runs it. Without
# mandoc, groff and man the page is not rendered (status 77).
# Usage: check_page.sh PAGE PROGRAM... SECTION..., PROGRAM the others SEE ALSO must name, given
# as NAME(1).
set -u
page=$1
shift
status=0
fail() {
  printf '%s: %s\n' "$page" "$1"
  status=1
}

names=
while [ $# -gt 0 ] && case $1 in *'(1)') true ;; *) false ;; esac; do
  names="$names $1"
  shift
done
expected=$(printf '%s\n' "$@")
found=$(sed -n 's/^\.SH  *//p' "$page" | tr -d '"')
[ "$found" = "$expected" ] ||
  fail "the sections run $(echo $found | tr '\n' ' '), not $(echo $expected | tr '\n' ' ')"

# The NAME line is the one line after .SH NAME, where apropos and whatis look.
name_line=$(sed -n '/^\.SH NAME$/{n;p;q;}' "$page")
case $name_line in
  *calendar*) ;;
  *) fail "the NAME line lacks the word calendar: $name_line" ;;
esac
see_also=$(sed -n '/^\.SH SEE ALSO$/,/^\.SH /p' "$page" | sed -n 's/^\.BR  *\([^ ]*\) (\([0-9]\)).*/\1(\2)/p')
for name in cal'(1)' ncal'(1)' date'(1)' $names; do
  printf '%s\n' "$see_also" | grep -qxF "$name" || fail "SEE ALSO does not name $name"
done
long=$(LC_ALL=C awk 'length($0) > 80 { printf " %d", NR }' "$page")
[ -z "$long" ] || fail "lines over 80 bytes:$long"

rendered=no
if command -v mandoc >/dev/null 2>&1; then
  rendered=yes
  warnings=$(mandoc -Tlint -W style "$page" 2>&1)
  [ -z "$warnings" ] || fail "mandoc warns:
$warnings"
fi
if command -v groff >/dev/null 2>&1; then
  rendered=yes
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns:
$warnings"
fi
if command -v man >/dev/null 2>&1; then
  rendered=yes
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns:
$warnings"
fi
if [ "$status" = 0 ] && [ "$rendered" = no ]; then
  echo "neither mandoc, groff nor man is installed: the page was not rendered"
  exit 77
fi
exit "$status"
