// An answer given by address, shown as text: what the command line prints for the operands,
// from the same code in the module. Everything from the address reaches the page as text
// (textContent), never as markup.
import { command_line } from './address.js';

const decoder = new TextDecoder();

// Fills the answer's section for `program` and its operands; returns the exit status the
// command line would end with.
export function show_answer(almanac, section, program, operands) {
  const packed = [];  // the operands as argv holds them: each ended by a NUL byte
  for (const operand of operands) {
    for (const byte of operand) packed.push(byte);
    packed.push(0);
  }
  let printed = new Uint8Array();
  // The module hands the text over through its own object (page_answer in web_main.cpp).
  almanac.almanacAnswer = (bytes) => { printed = bytes; };
  const status = almanac.ccall('almanac_answer', 'number', ['string', 'array', 'number'],
    [program, packed, operands.length]);
  const command = command_line(program, operands);
  section.querySelector('#answer-command').textContent = command;
  section.querySelector('#answer-text').textContent = decoder.decode(printed);
  section.querySelector('#answer-note').textContent =
    status === 0 ? '' : `The address takes ${forms[program]}.`;
  const start = section.querySelector('#answer-start');
  start.href = `#${program}`;
  start.textContent = `Ask ${program}'s questions in the terminal`;
  return status;
}

const forms = {
  monthview: '#monthview/YEAR/MONTH (#monthview/2000/feb) or #monthview/YEAR (#monthview/1582)',
  halfyear: '#halfyear/YEAR (#halfyear/1990)',
  dayfinder: '#dayfinder/YEAR/MONTH/DAY (#dayfinder/1989/jul/4) or '
    + '#dayfinder/YYYY-MM-DD (#dayfinder/1989-07-04)',
};
