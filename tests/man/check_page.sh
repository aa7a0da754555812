#!/bin/sh
# Checks one man page: it has each of the sections named after it, and it renders with every
# warning on and none given (through man, as lintian runs it, and through groff). Without man
# and groff the rendering is skipped (status 77).
set -u
page=$1
shift
status=0
for section in "$@"; do
  grep -qx "\.SH \"*$section\"*" "$page" || { echo "$page: no section $section"; status=1; }
done

rendered=no
if command -v man >/dev/null 2>&1; then
  rendered=yes
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { printf '%s: man warns:\n%s\n' "$page" "$warnings"; status=1; }
fi
if command -v groff >/dev/null 2>&1; then
  rendered=yes
  warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
  [ -z "$warnings" ] || { printf '%s: groff warns:\n%s\n' "$page" "$warnings"; status=1; }
fi
if [ "$status" = 0 ] && [ "$rendered" = no ]; then
  echo "neither man nor groff is installed: the page was not rendered"
  exit 77
fi
exit "$status"
