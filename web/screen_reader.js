// What a screen reader reads out: once a program waits for keys, the rows of the screen that
// changed since the last time, as text in a live region. The frame's box and shade glyphs are
// left out and runs of blanks read as one, so a month page reads "February 2000", "SUN MON ...".
// Typing into an answer changes only the row of the cursor; that is not read again, as the
// screen reader tells the keys itself, until an Enter brings a new screen.
const drawing = /[\u2500-\u259f]/g;

export function screen_reader(terminal, region) {
  let told = [];  // the rows as last read out
  let line_ended = true;  // an Enter (or Ctrl-C) since then

  function rows() {
    const buffer = terminal.buffer.active;
    const lines = [];
    for (let y = 0; y < terminal.rows; y++) {
      lines.push(buffer.getLine(buffer.viewportY + y)?.translateToString(true) ?? '');
    }
    return lines;
  }

  function tell() {
    const now = rows();
    const changed = now.flatMap((row, y) => (row === told[y] ? [] : [y]));
    const cursor_row = terminal.buffer.active.cursorY;
    const typing = !line_ended && changed.length === 1 && changed[0] === cursor_row;
    told = now;
    if (changed.length === 0 || typing) return;
    line_ended = false;
    const texts = changed.map((y) => now[y].replace(drawing, ' ').replace(/ +/g, ' ').trim())
      .filter((text) => text !== '');
    region.replaceChildren(...texts.map((text) => {
      const row = document.createElement('p');
      row.textContent = text;
      return row;
    }));
  }

  return {
    // Keys on their way to the program.
    keys(bytes) {
      if (bytes.includes(13) || bytes.includes(3)) line_ended = true;
    },
    // The program waits: read out what changed once the terminal has drawn it.
    settled() {
      terminal.write('', tell);
    },
    // A new program: its first screen is new as a whole.
    reset() {
      told = [];
      line_ended = true;
    },
  };
}
