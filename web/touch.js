// Keys for a touch screen: buttons for the keys a phone's keyboard lacks, and a line whose Enter
// sends its text and an Enter, so that the phone's own keyboard works. They are one more source
// of keys: each press hands its bytes to `send` as one chunk, as one key typed in the terminal.
const key_bytes = {
  Y: 'Y', N: 'N', Enter: '\r', Backspace: '\x7f', Escape: '\x1b', Space: ' ', 'Ctrl-C': '\x03',
};

export function attach_touch_keys(root, send) {
  const encoder = new TextEncoder();
  for (const button of root.querySelectorAll('button[data-key]')) {
    const bytes = encoder.encode(key_bytes[button.dataset.key]);
    // A tap on a key leaves the focus where it was, so the phone's keyboard stays open.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => send(bytes));
  }
  const line = root.querySelector('form');
  const text = line.querySelector('input');
  line.addEventListener('submit', (event) => {
    event.preventDefault();
    send(encoder.encode(`${text.value}\r`));
    text.value = '';
  });
}
