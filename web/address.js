// The page's address: `#monthview` starts that program's questions in the terminal, and
// `#monthview/2000/feb` asks for what `monthview 2000 feb` prints. The operands are the pieces
// between the slashes, percent-decoded to bytes and passed on unchanged, as a shell passes words
// to a program: the program judges them, the page does not.
export const programs = ['monthview', 'halfyear', 'dayfinder'];

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Percent-decoding as URLs have it: %XX is that byte, and a % that starts no such pair stays.
export function percent_decoded(text) {
  const bytes = [];
  for (let i = 0; i < text.length;) {
    if (text[i] === '%' && /^[0-9A-Fa-f]{2}$/.test(text.slice(i + 1, i + 3))) {
      bytes.push(parseInt(text.slice(i + 1, i + 3), 16));
      i += 3;
    } else {
      const next = text.indexOf('%', i + 1);
      const end = next < 0 ? text.length : next;
      for (const byte of encoder.encode(text.slice(i, end))) bytes.push(byte);
      i = end;
    }
  }
  return Uint8Array.from(bytes);
}

// What an address asks for: { program } for the questions, { program, operands } for an answer
// (each operand a Uint8Array), or { mistake } with a sentence that says what is wrong with it.
export function read_address(hash) {
  const [first, ...rest] = hash.replace(/^#/, '').split('/');
  const name = decoder.decode(percent_decoded(first));
  if (name === '' && rest.length === 0) return { program: programs[0] };
  if (!programs.includes(name)) {
    return { mistake: `There is no program named "${name}": choose one above.` };
  }
  if (rest.length === 0) return { program: name };
  const operands = rest.map(percent_decoded);
  if (operands.some((operand) => operand.includes(0))) {
    // No command line can pass a NUL byte either.
    return { mistake: `An operand in the address holds %00, which no program takes.` };
  }
  return { program: name, operands };
}

// The command line that gives the same answer, for people to read and copy: each operand as
// it is where the shell leaves it alone, else in single quotes; after "--" where one starts
// with "-", which would be taken for an option.
export function command_line(program, operands) {
  const texts = operands.map((operand) => decoder.decode(operand));
  const words = texts.map((text) =>
    /^[A-Za-z0-9._:+-]+$/.test(text) ? text : `'${text.replaceAll("'", "'\\''")}'`);
  if (texts.some((text) => text.startsWith('-'))) words.unshift('--');
  return [program, ...words].join(' ');
}
