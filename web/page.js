// The page: a terminal of 80 x 25 cells in the PC palette, the program the address names
// running in it, and what the page tells when that program ends.
import { Terminal } from './xterm/xterm.mjs';
import { choose_renderer } from './renderer.js';

const programs = ['monthview', 'halfyear', 'dayfinder'];

// The PC text palette, in the terminal's colour order (ANSI: black, red, green, yellow, blue,
// magenta, cyan, white, then the bright ones).
const theme = {
  foreground: '#aaaaaa', background: '#000000', cursor: '#aaaaaa', cursorAccent: '#000000',
  black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
  blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
  brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55', brightYellow: '#ffff55',
  brightBlue: '#5555ff', brightMagenta: '#ff55ff', brightCyan: '#55ffff', brightWhite: '#ffffff',
};
// The terminal's colour number 0..15 back to the PC colour it shows.
const pc_colour_of = [0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15];

const status_line = document.getElementById('status');
const again = document.getElementById('again');

// Bytes typed into the terminal, waiting for the program to take them.
const typed = [];
let waiting = null;  // the program's pending wait for bytes, when there is one
let stopping = false;  // the page ends the running program: it gets no more keys

function take_bytes(size, timeout_ms) {
  return new Promise((resolve) => {
    const hand_over = () => {
      waiting = null;
      if (stopping) return resolve(null);
      resolve(Uint8Array.from(typed.splice(0, size)));
    };
    if (stopping || typed.length > 0) return hand_over();
    waiting = hand_over;
    if (timeout_ms >= 0) {
      setTimeout(() => { if (waiting === hand_over) hand_over(); }, timeout_ms);
    }
  });
}

function wake() {
  if (waiting) waiting();
}

await document.fonts.load('18px "Almanac Mono"');
const terminal = new Terminal({
  cols: 80,
  rows: 25,
  scrollback: 0,
  fontFamily: '"Almanac Mono", monospace',
  fontSize: 18,
  lineHeight: 1,
  letterSpacing: 0,
  cursorBlink: false,
  theme,
});
terminal.open(document.getElementById('terminal'));
choose_renderer(terminal);
const encoder = new TextEncoder();
terminal.onData((data) => {
  typed.push(...encoder.encode(data));
  wake();
});

let report = '';
let first_screen = true;
const almanac = await createAlmanac({
  almanacWrite(bytes) {
    terminal.write(bytes, () => {
      if (first_screen) {
        // For the start-up budget: when the first screen was drawn, from the start of loading.
        first_screen = false;
        window.almanacFirstScreenMs = performance.now();
      }
    });
  },
  almanacTakeBytes: take_bytes,
  almanacReport(text) { report = text; },
});

// For tests: the 25 rows as text, trailing blanks left out, one line each.
window.almanacScreen = () => {
  const buffer = terminal.buffer.active;
  const rows = [];
  for (let y = 0; y < terminal.rows; y++) {
    const row = buffer.getLine(buffer.viewportY + y)?.translateToString(true) ?? '';
    rows.push(row.replace(/ +$/, ''));
  }
  return rows.join('\n');
};

// For tests: the PC colours of the cell at a row and column counted from 1.
window.almanacCellColour = (row, col) => {
  const buffer = terminal.buffer.active;
  const cell = buffer.getLine(buffer.viewportY + row - 1)?.getCell(col - 1);
  if (!cell) return null;
  const colour = (number, palette, is_default, fallback) =>
    is_default ? fallback : palette ? pc_colour_of[number] : null;
  return {
    fg: colour(cell.getFgColor(), cell.isFgPalette(), cell.isFgDefault(), 7),
    bg: colour(cell.getBgColor(), cell.isBgPalette(), cell.isBgDefault(), 0),
  };
};

function how_it_ended(name, status) {
  if (status === 0) return `${name} ended normally.`;
  if (status === 130) return `${name} was ended by Ctrl-C (exit status 130).`;
  return `${name} ended with exit status ${status}${report ? `: ${report}` : '.'}`;
}

let running = null;  // the promise of the running program's exit status
let wanted = null;   // the program to start once the running one has ended

async function start(name) {
  for (const link of document.querySelectorAll('nav a')) {
    if (link.hash === `#${name}`) link.setAttribute('aria-current', 'page');
    else link.removeAttribute('aria-current');
  }
  again.hidden = true;
  status_line.textContent = `${name} is running. Ctrl-C ends it.`;
  report = '';
  typed.length = 0;
  stopping = false;
  terminal.reset();
  terminal.focus();
  running = almanac.ccall('almanac_run', 'number', ['string'], [name], { async: true });
  const status = await running;
  running = null;
  if (wanted) {
    const next = wanted;
    wanted = null;
    return start(next);
  }
  status_line.textContent = how_it_ended(name, status);
  again.textContent = `Start ${name} again`;
  again.onclick = () => start(name);
  again.hidden = false;
  again.focus();
}

// The address names the program; a new one ends the running program and starts that one.
function program_of_address() {
  const name = location.hash.slice(1);
  return name === '' ? programs[0] : name;
}

function follow_address() {
  const name = program_of_address();
  if (!programs.includes(name)) {
    status_line.textContent = `There is no program named "${name}": choose one above.`;
    return;
  }
  if (running) {
    wanted = name;
    stopping = true;
    wake();
    return;
  }
  start(name);
}

window.addEventListener('hashchange', follow_address);
follow_address();
