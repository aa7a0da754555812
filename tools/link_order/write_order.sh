#!/usr/bin/env bash
# Writes cmake/start_up.order, the functions the programs' link places first, from runs of the
# programs of build tree BUILD (build/ unless given), each one traced by record_order: the
# answers given as arguments first, then --help and the dialogues in a pipe, each function once,
# where it first ran. Run it again after a change that moves what a start runs; a function the
# list does not name is only placed further out, never lost. The string functions named are the
# versions the C library picks for this machine's processor.
#
#   bash tools/link_order/write_order.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
record=$build/tools/link_order/record_order
bin=$build/bin
for tool in "$record" "$bin/monthview" "$bin/halfyear" "$bin/dayfinder"; do
  [[ -x $tool ]] || { echo "write_order.sh: build $tool first" >&2; exit 1; }
done

# KEYS PROGRAM ARGS...: the functions of one run, its keys on stdin.
run() {
  local keys=$1
  shift
  printf '%b' "$keys" | "$record" "$@"
}

trap 'rm -f cmake/start_up.order.new' EXIT
{
  echo "# The functions the programs' starts run, placed first in their link (cmake/linking.cmake)."
  echo "# Written by tools/link_order/write_order.sh from traced runs; lld skips these lines."
  run '' "$bin/monthview" 2000 1
  run '' "$bin/halfyear" 1990
  run '' "$bin/dayfinder" 1989 7 4
  run '' "$bin/monthview" --help
  run 'n2000\rjan\rn' "$bin/monthview"
  run 'n1990\r n' "$bin/halfyear"
  run 'n1989\rjul\r4\rn' "$bin/dayfinder"
} | awk '!seen[$0]++' >cmake/start_up.order.new
mv cmake/start_up.order.new cmake/start_up.order
echo "cmake/start_up.order: $(grep -cv '^#' cmake/start_up.order) functions" >&2
