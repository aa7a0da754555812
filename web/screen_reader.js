// What a screen reader reads out, and what a narrow screen shows under the terminal: not the
// rows of the screen but what each screen the program draws means, as the module reads it from
// the page's layout (web/page_meaning.h): a month as a table with its weekday columns, the
// title screen's lines and the questions beside them as lines apart, an answer line on its own.
//
// The live region is given the blocks of a screen that are new since the screen before, so that
// a question is read once it is asked, even when keys come faster than it is read. Typing into
// an answer changes only the block of the cursor; that is not read again, as the screen reader
// tells the keys itself, until the program takes an Enter (or Ctrl-C) and draws what follows.

// A month's table: its caption, a header cell for each weekday, each day under its weekday.
function month_table({ caption, weekdays, weeks }) {
  const table = document.createElement('table');
  table.createCaption().textContent = caption;
  const head = table.createTHead().insertRow();
  for (const weekday of weekdays) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = weekday;
    head.append(cell);
  }
  const body = table.createTBody();
  for (const week of weeks) {
    const row = body.insertRow();
    for (const day of week) row.insertCell().textContent = day;
  }
  return table;
}

// The blocks of a page's meaning as elements, in reading order: every text as text, never markup.
export function meaning_nodes(blocks) {
  return blocks.map((block) => {
    if (block.table) return month_table(block.table);
    const line = document.createElement('p');
    line.textContent = block.text;
    return line;
  });
}

export function screen_reader(region, page_text) {
  let told = new Map();  // each block of the screen last told, by its key, as JSON
  let line_ended = true;  // the program took an Enter (or Ctrl-C) since then

  return {
    // Keys the program takes.
    keys(bytes) {
      if (bytes.includes(13) || bytes.includes(3)) line_ended = true;
    },
    // A screen the program drew, as what it means.
    page(meaning) {
      page_text.replaceChildren(...meaning_nodes(meaning.blocks));
      const now = new Map(meaning.blocks.map((block) => [block.key, JSON.stringify(block)]));
      const fresh = meaning.blocks.filter((block) => told.get(block.key) !== now.get(block.key));
      const typing = !line_ended && fresh.length === 1 && fresh[0].key === meaning.cursor
        && told.has(meaning.cursor);
      told = now;
      line_ended = false;
      if (fresh.length === 0 || typing) return;
      region.replaceChildren(...meaning_nodes(fresh));
    },
    // A new program: its first screen is new as a whole.
    reset() {
      told = new Map();
      line_ended = true;
      page_text.replaceChildren();
    },
  };
}
