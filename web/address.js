// The page's address: `#monthview` starts that program's questions in the terminal, and
// `#monthview/2000/feb` asks for what `monthview 2000 feb` prints. The operands are the pieces
// between the slashes, percent-decoded to bytes and passed on unchanged, as a shell passes words
// to a program: the program judges them, the page does not. A slash at the end adds no operand.

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const strict = new TextDecoder('utf-8', { fatal: true });

// The module's table of programs (web/page_programs.h): [{ name, forms: [{ operands, gives,
// example }] }], the first of them the one an address without a name starts.
export function read_programs(almanac) {
  return JSON.parse(almanac.ccall('almanac_programs', 'string', [], []));
}

// The address of a form's words: "YEAR MONTH" as "#monthview/YEAR/MONTH".
export function form_address(name, words) {
  return `#${[name, ...words.split(' ')].join('/')}`;
}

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
export function read_address(hash, programs) {
  const [first, ...rest] = hash.replace(/^#/, '').replace(/\/$/, '').split('/');
  const name = decoder.decode(percent_decoded(first));
  if (name === '' && rest.length === 0) return { program: programs[0].name };
  if (!programs.some((program) => program.name === name)) {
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

// An operand that is not UTF-8 text, or holds a control byte, in the shell's $'...' quotes,
// which pass each byte as it is: $'\xFF\xFE'.
function byte_quoted(operand) {
  const escaped = [...operand].map((byte) => {
    if (byte === 0x27) return "\\'";
    if (byte === 0x5c) return '\\\\';
    if (byte >= 0x20 && byte < 0x7f) return String.fromCharCode(byte);
    return `\\x${byte.toString(16).toUpperCase().padStart(2, '0')}`;
  });
  return `$'${escaped.join('')}'`;
}

// The command line that gives the same answer, for people to read and copy: each operand as
// it is where the shell leaves it alone, else in single quotes, or in $'...' for bytes a text
// cannot show; after "--" where one starts with "-", which would be taken for an option.
export function command_line(program, operands) {
  const words = operands.map((operand) => {
    let text;
    try {
      text = strict.decode(operand);
    } catch {
      return byte_quoted(operand);
    }
    if (/[\x00-\x1f\x7f]/.test(text)) return byte_quoted(operand);
    return /^[A-Za-z0-9._:+-]+$/.test(text) ? text : `'${text.replaceAll("'", "'\\''")}'`;
  });
  if (operands.some((operand) => operand[0] === 0x2d)) words.unshift('--');
  return [program, ...words].join(' ');
}

// The forms of every program as links to their examples: "monthview 2000 feb" leads to
// #monthview/2000/feb.
export function form_links(programs) {
  return programs.flatMap(({ name, forms }) => forms.map(({ example }) => {
    const item = document.createElement('li');
    const link = document.createElement('a');
    const code = document.createElement('code');
    link.href = form_address(name, example);
    code.textContent = `${name} ${example}`;
    link.append(code);
    item.append(link);
    return item;
  }));
}
