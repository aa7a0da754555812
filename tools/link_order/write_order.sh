#!/usr/bin/env bash
# Writes cmake/start_up/PROGRAM.order for each program: the functions its runs reach, in the order
# each first ran, recorded by record_order from the copies linked without an order (bin-unordered),
# which build even when a list has gone stale. The answers given as arguments come first, then
# --help and the dialogues in a pipe. The toolchain line tells the build which toolchain the names
# are of. Run through the build after a change that renames, adds or removes what a start runs:
#
#   cmake --build build --target link_order
#
#   write_order.sh RECORDER UNORDERED_BIN ORDER_DIR TOOLCHAIN
set -euo pipefail
record=$1 bin=$2 out=$3 toolchain=$4

# KEYS PROGRAM ARGS...: the functions of one run, its keys on stdin.
run() {
  local keys=$1 program=$2
  shift 2
  printf '%b' "$keys" | "$record" "$bin/$program" "$@"
}

# PROGRAM: its list, each function once, where it first ran.
write() {
  local program=$1 list=$out/$1.order
  {
    echo "# The functions $program's runs reach, placed first in its link (cmake/linking.cmake)."
    echo "# Written by tools/link_order/write_order.sh; lld skips these lines."
    echo "# toolchain: $toolchain"
    case $program in
      monthview)
        run '' monthview 2000 1
        run '' monthview --help
        run 'n2000\rjan\rn' monthview
        ;;
      halfyear)
        run '' halfyear 1990
        run 'n1990\r n' halfyear
        ;;
      dayfinder)
        run '' dayfinder 1989 7 4
        run 'n1989\rjul\r4\rn' dayfinder
        ;;
    esac
  } | awk '!seen[$0]++' >"$list.new"
  mv "$list.new" "$list"
  echo "$list: $(grep -cv '^#' "$list") functions" >&2
}

mkdir -p "$out"
for program in monthview halfyear dayfinder; do write "$program"; done
