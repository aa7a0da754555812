// Keys for a touch screen: buttons for the keys a phone's keyboard lacks, and a line whose Enter
// sends its text and an Enter, so that the phone's own keyboard works. They are one more source
// of keys: each press hands its bytes to `send` as one chunk, as one key typed in the terminal.
// Backspace erases in the line while it holds text, as the phone's own key does there.
const key_bytes = {
  Y: 'Y', N: 'N', Enter: '\r', Backspace: '\x7f', Escape: '\x1b', Space: ' ', 'Ctrl-C': '\x03',
};

// The row of the terminal where the cursor stands: the question being answered.
function question_row(terminal) {
  const screen = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
  const height = screen.height / terminal.rows;
  const top = screen.top + terminal.buffer.active.cursorY * height;
  return { top, bottom: top + height };
}

// With the phone's keyboard open the window is short: the question row and the line under the
// terminal are both brought into it, the question row as high as it goes.
function keep_question_in_view(terminal, text) {
  if (document.activeElement !== text || terminal.element.offsetParent === null) return;
  const room = window.visualViewport?.height ?? window.innerHeight;
  const margin = 4;
  const row = question_row(terminal);
  const line = text.getBoundingClientRect();
  if (row.top >= 0 && line.bottom <= room) return;
  let by = row.top - margin;
  if (line.bottom - by > room - margin) by = line.bottom - (room - margin);
  window.scrollBy(0, by);
}

// Erases the character before the caret, or the selection.
function erase(text) {
  const { selectionStart: start, selectionEnd: end } = text;
  if (start !== end) text.setRangeText('', start, end, 'end');
  else if (start > 0) text.setRangeText('', start - 1, start, 'end');
}

export function attach_touch_keys(root, send, terminal) {
  const encoder = new TextEncoder();
  const line = root.querySelector('form');
  const text = line.querySelector('input');
  for (const button of root.querySelectorAll('button[data-key]')) {
    const bytes = encoder.encode(key_bytes[button.dataset.key]);
    // A tap on a key leaves the focus where it was, so the phone's keyboard stays open.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      if (button.dataset.key === 'Backspace' && text.value !== '') {
        erase(text);
      } else {
        send(bytes);
      }
    });
  }
  line.addEventListener('submit', (event) => {
    event.preventDefault();
    send(encoder.encode(`${text.value}\r`));
    text.value = '';
  });
  const keep = () => requestAnimationFrame(() => keep_question_in_view(terminal, text));
  text.addEventListener('focus', keep);
  window.addEventListener('resize', keep);
  window.visualViewport?.addEventListener('resize', keep);
}
