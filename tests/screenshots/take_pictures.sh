#!/bin/bash
# The README's pictures, from a real terminal's screen: monthview's dialogue runs in tmux (on a
# socket of its own, 80 x 25, a UTF-8 locale) and answers Y to the colour question; the title
# screen at the year prompt and the page of February 2000 are captured with their colours, drawn
# as HTML cells in the PC palette and photographed by headless Chromium, as
# OUT_DIR/title-screen.png and OUT_DIR/month-page.png. Each screen is waited for by what it
# shows, never for a fixed time. Usage: take_pictures.sh BIN_DIR OUT_DIR. Without tmux, node or
# Chromium: status 77.
set -u
bin=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in tmux node chromium; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: no pictures taken"; exit 77; }
done
work=$(mktemp -d)
socket=almanac-pictures-$$
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$out"

# Waits up to ten seconds for the screen to show TEXT.
wait_for() {
  local text=$1 tries
  for ((tries = 0; tries < 200; tries++)); do
    tmux -L "$socket" capture-pane -p | grep -qF -- "$text" && return 0
    sleep 0.05
  done
  echo "the screen never showed: $text" >&2
  tmux -L "$socket" capture-pane -p >&2
  return 1
}

# Draws the captured screen NAME.ansi and photographs it as OUT_DIR/NAME.png.
picture() {
  local name=$1
  node "$here/screen_html.mjs" "$work/$name.ansi" "$work/$name.html" || return 1
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=816,491 \
    --user-data-dir="$work/chromium" \
    --screenshot="$out/$name.png" "file://$work/$name.html" >/dev/null 2>&1 || return 1
  [[ -s $out/$name.png ]] || { echo "Chromium wrote no $out/$name.png" >&2; return 1; }
}

tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
  env TERM=xterm-256color LC_ALL=C.UTF-8 NO_COLOR= "$bin/monthview" || exit 1
wait_for 'DO YOU HAVE A COLOR MONITOR? (Y/N)' || exit 1
tmux -L "$socket" send-keys y
wait_for 'PLEASE ENTER YEAR' || exit 1
tmux -L "$socket" capture-pane -e -p -N >"$work/title-screen.ansi"
tmux -L "$socket" send-keys 2000 Enter
wait_for 'PLEASE ENTER MONTH' || exit 1
tmux -L "$socket" send-keys feb Enter
wait_for 'REPEAT OPERATION? (Y/N)' || exit 1
tmux -L "$socket" capture-pane -e -p -N >"$work/month-page.ansi"
# The title screen is drawn in colour: red for the frame after Y.
grep -q $'\e\\[31m' "$work/title-screen.ansi" || { echo "the title screen shows no red" >&2; exit 1; }
grep -qF 'February' "$work/month-page.ansi" || { echo "no February page" >&2; exit 1; }
picture title-screen && picture month-page
