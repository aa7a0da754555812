// Turns a terminal's screen, as `tmux capture-pane -e -p` writes it (text with SGR sequences for
// the colours), into an HTML page of the same cells in the PC text palette, for a browser to take
// a picture of: node screen_html.mjs CAPTURE OUT.html. The font is monospaced and holds every
// glyph the screens use, so the cells keep their grid.
import { readFileSync, writeFileSync } from 'node:fs';

// The PC palette, by the ANSI colour numbers the terminal was sent: black, red, green, brown,
// blue, magenta, cyan, light grey, then the bright eight.
const palette = [
  '#000000', '#aa0000', '#00aa00', '#aa5500', '#0000aa', '#aa00aa', '#00aaaa', '#aaaaaa',
  '#555555', '#ff5555', '#55ff55', '#ffff55', '#5555ff', '#ff55ff', '#55ffff', '#ffffff',
];
const default_fg = 7;
const default_bg = 0;

// The attributes an SGR sequence sets, applied to the current ones.
function apply_sgr(state, params) {
  const codes = params === '' ? [0] : params.split(';').map(Number);
  for (let i = 0; i < codes.length; i++) {
    const code = codes[i];
    if (code === 0) Object.assign(state, { fg: default_fg, bg: default_bg, bold: false, reverse: false });
    else if (code === 1) state.bold = true;
    else if (code === 22) state.bold = false;
    else if (code === 7) state.reverse = true;
    else if (code === 27) state.reverse = false;
    else if (code >= 30 && code <= 37) state.fg = code - 30;
    else if (code === 39) state.fg = default_fg;
    else if (code >= 40 && code <= 47) state.bg = code - 40;
    else if (code === 49) state.bg = default_bg;
    else if (code >= 90 && code <= 97) state.fg = code - 90 + 8;
    else if (code >= 100 && code <= 107) state.bg = code - 100 + 8;
    else if ((code === 38 || code === 48) && codes[i + 1] === 5) {
      if (code === 38) state.fg = codes[i + 2] % 16;
      else state.bg = codes[i + 2] % 16;
      i += 2;
    }
  }
}

function escape_html(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

const [capture_path, out_path] = process.argv.slice(2);
const capture = readFileSync(capture_path, 'utf8');
const rows = capture.replace(/\n$/, '').split('\n');
const state = { fg: default_fg, bg: default_bg, bold: false, reverse: false };
let cells = '';
// One span for each run of cells in the same colours.
let run = '';
let run_style = '';
function flush() {
  if (run !== '') cells += `<span style="${run_style}">${escape_html(run)}</span>`;
  run = '';
}
function put(char, fg, bg) {
  const style = `color:${palette[fg]};background:${palette[bg]}`;
  if (style !== run_style) {
    flush();
    run_style = style;
  }
  run += char;
}
for (const row of rows) {
  let column = 0;
  for (let i = 0; i < row.length;) {
    const sgr = /^\x1b\[([0-9;]*)m/.exec(row.slice(i));
    if (sgr) {
      apply_sgr(state, sgr[1]);
      i += sgr[0].length;
      continue;
    }
    const char = String.fromCodePoint(row.codePointAt(i));
    i += char.length;
    let fg = state.fg + (state.bold && state.fg < 8 ? 8 : 0);
    let bg = state.bg;
    if (state.reverse) [fg, bg] = [bg, fg];
    put(char, fg, bg);
    column++;
  }
  // Blanks left out at the end of a row take the colours in force.
  for (; column < 80; column++) put(' ', state.fg, state.bg);
  flush();
  cells += '\n';
}
for (let row = rows.length; row < 25; row++) cells += `${' '.repeat(80)}\n`;

writeFileSync(out_path, `<!doctype html>
<meta charset="utf-8">
<style>
  html, body { margin: 0; background: #000000; }
  /* DejaVu Sans Mono's advance is 1233/2048 em, so 10 px a cell; its box and block glyphs reach
     past a line of 19 px, so that neighbouring cells meet without a seam. */
  pre { margin: 0; padding: 8px; font: 16.61px/19px "DejaVu Sans Mono", monospace;
        color: ${palette[default_fg]}; }
</style>
<pre>${cells}</pre>
`);
