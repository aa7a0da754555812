// An answer given by address, shown as text: what the command line prints for the operands,
// from the same code in the module, exactly as it prints it (which screen readers skip), and
// beside it what its pages mean, as tables and lines (web/page_meaning.h); a title, the answers
// before and after it, and a copy button. Everything from the address reaches the page as text
// (textContent), never as markup.
import { command_line, form_address } from './address.js';
import { meaning_nodes } from './screen_reader.js';

const decoder = new TextDecoder();

// The calendar's month names (January..December) and the words the address takes for them.
const month_name = (month) => new Date(Date.UTC(2000, month - 1, 1))
  .toLocaleString('en', { month: 'long', timeZone: 'UTC' });
const month_word = (month) => month_name(month).slice(0, 3).toLowerCase();
const month_named = (name) => [...Array(12).keys()].map((i) => i + 1)
  .find((month) => month_name(month) === name);

// The answer of one kind (a month, a year, a day) a step before or after, where it lies within
// the program's years; Date.UTC takes the month or day beyond the end into the next.
function month_link(year, month, step, years) {
  const at = new Date(Date.UTC(year, month - 1 + step, 1));
  const [y, m] = [at.getUTCFullYear(), at.getUTCMonth() + 1];
  if (y < years[0] || y > years[1]) return null;
  return { label: `${month_name(m)} ${y}`, operands: [String(y), month_word(m)] };
}

function year_link(year, years) {
  if (year < years[0] || year > years[1]) return null;
  return { label: String(year), operands: [String(year)] };
}

const two = (number) => String(number).padStart(2, '0');
function day_link(at, years) {
  const [y, m, d] = [at.getUTCFullYear(), at.getUTCMonth() + 1, at.getUTCDate()];
  if (y < years[0] || y > years[1]) return null;
  return { label: `${month_name(m)} ${d}, ${y}`, operands: [`${y}-${two(m)}-${two(d)}`] };
}

// What the pages are about: one month table is a month, more are a year's months, and a line
// as the weekday finder writes it ("July 4 ,1989 is on Tuesday") is a day.
function subject(pages, years) {
  const tables = pages.flatMap((page) => page.blocks.filter((block) => block.table))
    .map((block) => block.table);
  const caption = /^(\S+) (\d+)$/.exec(tables[0]?.caption ?? '');
  if (tables.length === 1) {
    const month = caption && month_named(caption[1]);
    if (!month) return { title: tables[0].caption };
    const year = Number(caption[2]);
    return {
      title: tables[0].caption,
      previous: month_link(year, month, -1, years),
      next: month_link(year, month, 1, years),
    };
  }
  if (caption) {
    const year = Number(caption[2]);
    return { title: caption[2], previous: year_link(year - 1, years), next: year_link(year + 1, years) };
  }
  const line = pages[0]?.blocks[0]?.text ?? '';
  const date = /^(\S+) (\d+) ,(\d+) is on (\S+)$/.exec(line);
  const month = date && month_named(date[1]);
  if (!month) return { title: line };
  const [year, day] = [Number(date[3]), Number(date[2])];
  return {
    title: `${month_name(month)} ${day}, ${year}: ${date[4]}`,
    previous: day_link(new Date(Date.UTC(year, month - 1, day - 1)), years),
    next: day_link(new Date(Date.UTC(year, month - 1, day + 1)), years),
  };
}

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
  let meaning = { years: [0, 0], pages: [] };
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
  const { title, previous, next } = status === 0 ? subject(meaning.pages, meaning.years) : {};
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
  return { status, title: title || command };
}
