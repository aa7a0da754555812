// The page: a terminal of 80 x 25 cells in the PC palette, the program the address names
// running in it, and what the page tells when that program ends; or the answer the address
// gives, as text.
import { Terminal } from './xterm/xterm.mjs';
import { form_links, read_address, read_programs } from './address.js';
import { choose_renderer } from './renderer.js';
import { screen_reader } from './screen_reader.js';
import { attach_touch_keys } from './touch.js';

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

const program_view = document.getElementById('program');
const answer_view = document.getElementById('answer');
const status_line = document.getElementById('status');
const again = document.getElementById('again');

// Bytes typed into the terminal, one entry for each key press (or paste), waiting for the
// program to take them: the program takes one at a time, so that it tells Alt+x from Escape, x.
const typed = [];
let waiting = null;  // the program's pending wait for bytes, when there is one
let stopping = false;  // the page ends the running program: it gets no more keys
let reader = null;  // what a screen reader hears of the screens
let running = null;  // the running program: its name and the promise of its end
// Until the page has followed its first address, keys are kept for the program it starts: a
// visitor may type before the module has loaded.
let starting_up = true;

function take_bytes(size, timeout_ms) {
  return new Promise((resolve) => {
    const hand_over = () => {
      waiting = null;
      if (stopping) return resolve(null);
      if (typed.length === 0) return resolve(new Uint8Array(0));  // the time ran out
      const press = typed[0];
      if (press.length <= size) typed.shift(); else typed[0] = press.subarray(size);
      reader?.keys(press.subarray(0, size));
      resolve(press.slice(0, size));
    };
    if (stopping || typed.length > 0) return hand_over();
    waiting = hand_over;
    if (timeout_ms >= 0) {
      setTimeout(() => { if (waiting === hand_over) hand_over(); }, timeout_ms);
    }
  });
}

// Hands bytes to the running program, or keeps them for the one the page is starting; nothing
// when none runs.
function send(bytes) {
  if (!(running || starting_up) || stopping || bytes.length === 0) return;
  typed.push(bytes);
  window.almanacTyped?.push(bytes);  // for tests that set it: every key the program is given
  if (waiting) waiting();
}

function clear_typed() {
  typed.length = 0;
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
// The page came with the program's first screen as cells of its own: the terminal opens over
// them, and they go once it has drawn the program's own first screen in their place.
const first_screen_cells = document.getElementById('first-screen');
terminal.open(document.getElementById('terminal'));
choose_renderer(terminal);
const encoder = new TextEncoder();
terminal.onData((data) => send(encoder.encode(data)));
// Tab and Shift+Tab move the focus on through the page, as everywhere else: the programs take
// no Tab, and the terminal is no trap.
terminal.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
// Keys typed on the page before the terminal was there (index.html keeps them) go first, as the
// terminal sends them; from now on keys go to the terminal, kept until the program runs. On a
// phone the focus would open its keyboard over the screen: a tap there does that.
const early_key_bytes = {
  Enter: '\r', Backspace: '\x7f', Escape: '\x1b',
  ArrowUp: '\x1b[A', ArrowDown: '\x1b[B', ArrowRight: '\x1b[C', ArrowLeft: '\x1b[D',
};
function early_bytes({ key, ctrl }) {
  if (ctrl) return /^[a-z]$/i.test(key) ? String.fromCharCode(key.toLowerCase().charCodeAt(0) - 96) : '';
  return [...key].length === 1 ? key : early_key_bytes[key] ?? '';
}
removeEventListener('keydown', window.almanacKeepKey);
for (const press of window.almanacEarlyKeys ?? []) send(encoder.encode(early_bytes(press)));
const focus_terminal = () => {
  if (!matchMedia('(pointer: coarse)').matches) terminal.focus();
};
focus_terminal();
attach_touch_keys(document.getElementById('touch'), send, terminal);
reader = screen_reader(document.getElementById('screen-text'), document.getElementById('page-text'));

// The terminal keeps its 80 x 25 cells and takes the width there is, up to 18 px type.
function fit_terminal() {
  const box = document.getElementById('terminal');
  const room = program_view.clientWidth;
  if (room === 0) return;  // hidden: fitted when shown
  const screen = box.querySelector('.xterm-screen');
  const padding = box.offsetWidth - screen.offsetWidth;
  let size = 18;
  terminal.options.fontSize = size;
  const width = screen.offsetWidth;
  if (width + padding <= room) return;
  // The cell width rounds to whole device pixels, so start from the proportion and step down.
  size = Math.floor((18 * (room - padding) / width) * 4) / 4;
  terminal.options.fontSize = size;
  while (size > 4 && screen.offsetWidth + padding > room) {
    size -= 0.25;
    terminal.options.fontSize = size;
  }
}
fit_terminal();
window.addEventListener('resize', fit_terminal);

let report = '';
let first_screen = true;
// For the start-up budget: when the first screen was painted, from the start of loading; by the
// page's own cells or, where the program was quicker than they were, by the terminal.
function first_screen_painted(ms) {
  window.almanacFirstScreenMs = Math.min(window.almanacFirstScreenMs ?? Infinity, ms);
}
const almanac = await createAlmanac({
  almanacWrite(bytes) {
    terminal.write(bytes, () => {
      if (first_screen) {
        first_screen = false;
        // The terminal draws what it holds at the next animation frame, before this callback's.
        requestAnimationFrame(() => {
          first_screen_cells?.remove();
          first_screen_painted(performance.now());  // if the page's own cells were not yet
        });
        // For the start-up budget: when the program took keys, from the start of loading.
        window.almanacRunningMs = performance.now();
      }
    });
  },
  almanacTakeBytes: take_bytes,
  almanacReport(text) { report = text; },
  almanacPage(json) { reader.page(JSON.parse(json)); },
});
const programs = read_programs(almanac);
document.getElementById('forms').replaceChildren(...form_links(programs));
const page_title = document.title;
const keys_list = document.getElementById('keys');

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

const sentences = (...texts) => texts.filter((text) => text !== '').join(' ');

function mark_link(name) {
  for (const link of document.querySelectorAll('nav a')) {
    if (link.hash === `#${name}`) link.setAttribute('aria-current', 'page');
    else link.removeAttribute('aria-current');
  }
}

// Starts a program in the terminal; `before` is what the status says first.
function start(name, before = '') {
  mark_link(name);
  document.title = page_title;
  keys_list.hidden = false;
  answer_view.hidden = true;
  program_view.hidden = false;
  fit_terminal();
  again.hidden = true;
  status_line.textContent = sentences(before, `${name} is running. Ctrl-C ends it.`);
  report = '';
  stopping = false;
  reader.reset();
  terminal.reset();
  focus_terminal();
  const run = { name, stopped: false };
  running = run;
  run.ended = almanac.ccall('almanac_run', 'number', ['string'], [name], { async: true })
    .then((status) => {
      running = null;
      stopping = false;
      clear_typed();  // what it did not take is not for the next program
      if (run.stopped) return;
      status_line.textContent = how_it_ended(name, status);
      again.textContent = `Start ${name} again`;
      again.onclick = () => start(name);
      again.hidden = false;
      again.focus();
    });
}

// Ends the running program, as its input ending would; resolves with what the status says of
// it, once it has ended.
async function stop() {
  if (!running) return '';
  const run = running;
  run.stopped = true;
  stopping = true;
  if (waiting) waiting();
  await run.ended;
  return `${run.name} was ended by the change of address.`;
}

// The address names a program to start, or an answer to show. A new one ends the running
// program first, as a link does.
async function follow_address() {
  const hash = location.hash;
  const address = read_address(hash, programs);
  const ended = await stop();
  again.hidden = true;
  if (address.mistake) {
    // The message stands first in the page, with no terminal and no answer above it.
    mark_link(null);
    document.title = page_title;
    answer_view.hidden = true;
    program_view.hidden = true;
    status_line.textContent = sentences(ended, address.mistake);
  } else if (address.operands) {
    mark_link(address.program);
    program_view.hidden = true;
    answer_view.hidden = false;
    // Fetched only when an address asks for an answer: a visit to the terminal needs none of it.
    const { show_answer } = await import('./answer.js');
    const { title } = show_answer(almanac, answer_view, programs, address.program,
      address.operands);
    document.title = `${title} - almanac`;
    keys_list.hidden = true;
    status_line.textContent = ended;
  } else {
    start(address.program, ended);
  }
  if (!running) {
    clear_typed();  // keys typed at start-up, with no program to take them
    first_screen_cells?.remove();  // nor the program's first screen
  }
  starting_up = false;
  window.almanacFollowed = hash;  // for tests: the address the page has followed
}

// One address at a time: each waits until the one before has ended its program.
let following = Promise.resolve();
function on_address() {
  following = following.then(follow_address);
}
window.addEventListener('hashchange', on_address);
on_address();

// For the start-up budget: when the first screen that came with the page was painted.
new PerformanceObserver((entries) => {
  for (const entry of entries.getEntries()) {
    if (entry.identifier === 'first-screen') first_screen_painted(entry.renderTime);
  }
}).observe({ type: 'element', buffered: true });

// The next visit works offline: the worker keeps this build's files.
navigator.serviceWorker?.register('service_worker.js');
