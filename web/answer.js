// An answer given by address, shown as text: what the command line prints for the operands,
// from the same code in the module, exactly as it prints it (which screen readers skip), and
// beside it what its pages mean, as tables and lines (web/page_meaning.h); a title, the answers
// before and after it, and a copy button. Everything from the address reaches the page as text
// (textContent), never as markup.
import { command_line, form_address } from './address.js';
import { meaning_nodes } from './screen_reader.js';

const decoder = new TextDecoder();

// The answer's address from the operands the module names it by.
function answer_address(program, operands) {
  return `#${[program, ...operands.map(encodeURIComponent)].join('/')}`;
}

function answer_link(program, link, rel, words) {
  const anchor = document.createElement('a');
  anchor.rel = rel;
  anchor.href = answer_address(program, link.operands);
  anchor.textContent = `${words}: ${link.label}`;
  return anchor;
}

// "#monthview/YEAR/MONTH (#monthview/2000/feb), ... or #monthview/today|now (#monthview/now)",
// from the program's forms table.
function forms_note(program) {
  const texts = program.forms.map((form) =>
    `${form_address(program.name, form.operands)} (${form_address(program.name, form.example)})`);
  const listed = texts.length > 1 ? `${texts.slice(0, -1).join(', ')} or ${texts.at(-1)}` : texts[0];
  return `The address takes ${listed}.`;
}

// The exact text is wider than its box, as six-month pages are on a phone: the tables then
// show in its place, wrapping to the width there is.
function fit_answer(section) {
  const pre = section.querySelector('#answer-text');
  section.classList.remove('wraps');
  const wraps = section.querySelector('#answer-meaning').childElementCount > 0
    && pre.scrollWidth > pre.clientWidth;
  section.classList.toggle('wraps', wraps);
}

let fitted = null;  // the section fitted again when the window's width changes

// Fills the answer's section for `program` and its operands; returns the exit status the
// command line would end with and the title the answer gives its page.
export function show_answer(almanac, section, programs, program, operands) {
  const packed = [];  // the operands as argv holds them: each ended by a NUL byte
  for (const operand of operands) {
    for (const byte of operand) packed.push(byte);
    packed.push(0);
  }
  let printed = new Uint8Array();
  let meaning = { subject: { title: '', previous: null, next: null }, pages: [] };
  // The module hands the text over through its own object (page_answer in web_main.cpp).
  almanac.almanacAnswer = (bytes, json) => {
    printed = bytes;
    if (json !== '') meaning = JSON.parse(json);
  };
  const status = almanac.ccall('almanac_answer', 'number', ['string', 'array', 'number'],
    [program, packed, operands.length]);
  const command = command_line(program, operands);
  const text = decoder.decode(printed);
  section.querySelector('#answer-command').textContent = command;
  section.querySelector('#answer-text').textContent = text;
  section.querySelector('#answer-meaning').replaceChildren(...(status === 0
    ? meaning.pages.flatMap((page) => meaning_nodes(page.blocks))
    : meaning_nodes([{ text }])));
  const { previous, next } = meaning.subject;
  section.querySelector('#answer-links').replaceChildren(
    ...(previous ? [answer_link(program, previous, 'prev', 'Before')] : []),
    ...(next ? [answer_link(program, next, 'next', 'After')] : []));
  section.querySelector('#answer-note').textContent =
    status === 0 ? '' : forms_note(programs.find(({ name }) => name === program));
  const copy = section.querySelector('#answer-copy');
  const copied = section.querySelector('#answer-copied');
  copied.textContent = '';
  copy.onclick = async () => {
    try {
      await navigator.clipboard.writeText(text);
      copied.textContent = 'Copied.';
    } catch {
      copied.textContent = 'The browser does not let the page copy: select the text instead.';
    }
  };
  const start = section.querySelector('#answer-start');
  start.href = `#${program}`;
  start.textContent = `Ask ${program}'s questions in the terminal`;
  fit_answer(section);
  if (!fitted) window.addEventListener('resize', () => fit_answer(fitted));
  fitted = section;
  return { status, title: meaning.subject.title || command };
}
