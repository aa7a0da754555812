// How the terminal is drawn: with WebGL, which draws the box and block glyphs itself to whole
// device pixels, so a row of blocks shows no seams at the cell edges; with xterm.js's own DOM
// renderer where WebGL is missing, or once its context is lost.
import { WebglAddon } from './xterm/addon-webgl.mjs';

// Draws `terminal` (already opened) the best way the browser can; window.almanacRenderer tells
// which ("webgl" or "dom"), for the tests.
export function choose_renderer(terminal) {
  window.almanacRenderer = 'dom';
  let webgl;
  try {
    webgl = new WebglAddon();
    terminal.loadAddon(webgl);
  } catch {
    webgl?.dispose();
    return;  // no WebGL 2 here: the DOM renderer stays
  }
  window.almanacRenderer = 'webgl';
  // Once the browser has taken the context away for good, the DOM renderer takes over.
  webgl.onContextLoss(() => {
    webgl.dispose();
    window.almanacRenderer = 'dom';
  });
}
