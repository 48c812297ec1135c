// The keyboard: each key by its place (KeyboardEvent.code) to the program, which knows the PC's keys.
// The browser keeps what it needs (Ctrl and Meta combinations, reload, its own full screen and
// tools); every other key the PC has, F1 and the arrows among them, never reaches it, so no help
// page opens and nothing scrolls. Alt+Enter switches full screen and is not passed on.

const leftToBrowser = new Set(['F5', 'F11', 'F12']);

// `keys`: { press(code, pressed, repeat) -> known, releaseAll(), fullscreen() }.
export function attachKeyboard(keys) {
  window.addEventListener('keydown', (event) => {
    if (event.altKey && (event.code === 'Enter' || event.code === 'NumpadEnter')) {
      event.preventDefault();
      if (!event.repeat) keys.fullscreen();
      return;
    }
    if (event.ctrlKey || event.metaKey || leftToBrowser.has(event.code)) return;
    if (keys.press(event.code, true, event.repeat)) event.preventDefault();
  });
  window.addEventListener('keyup', (event) => {
    if (keys.press(event.code, false, false) && !leftToBrowser.has(event.code)) event.preventDefault();
  });
  window.addEventListener('blur', () => keys.releaseAll());
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) keys.releaseAll();
  });
}
