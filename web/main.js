// The web edition's page: loads the program and the issue, shows "click to start", then runs the
// magazine at the display mode's own rate with its sound, and offers to start again at its end.
// With "?deterministic" it runs on a virtual clock instead (see deterministic.js).
import { readAddress } from './address.js';
import { runDeterministic } from './deterministic.js';
import { attachDrop } from './drop.js';
import { attachKeyboard } from './keys.js';
import { Overlay } from './overlay.js';
import { Pacer } from './pacer.js';
import { Program } from './program.js';
import { Screen, toggleFullscreen } from './screen.js';
import { SoundOutput } from './sound.js';

const dataFiles = ['tamek2.001', 'tamek2.002', 'tamek2.003'];
const largestFramesPerRefresh = 6;

const screen = new Screen(document.getElementById('screen'));
const overlay = new Overlay(document.getElementById('overlay'));
const notice = document.getElementById('notice');
const sound = new SoundOutput();
const pacer = new Pacer();
let program = null;
let settings = null;
// Milliseconds from the navigation's start: the start screen shown, the last start, the first frame.
let readyMs = null;
let startMs = null;
let firstFrameMs = null;

async function fetchBytes(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return new Uint8Array(await response.arrayBuffer());
}

async function load(callbacks) {
  const [module, ...files] = await Promise.all([createTamek2(), ...dataFiles.map(fetchBytes)]);
  module.FS.mkdir('/issue');
  dataFiles.forEach((name, i) => module.FS.writeFile(`/issue/${name}`, files[i]));
  return new Program(module, callbacks);
}

function show() {
  screen.show(program.picture());
  if (firstFrameMs === null) firstFrameMs = performance.now();
}

// Once a screen refresh: the frames that are due by the wall clock, then the last one shown.
function refresh(nowMs) {
  requestAnimationFrame(refresh);
  if (pacer.runDueFrames(nowMs, program, largestFramesPerRefresh) > 0 && program.waiting) show();
}

function start() {
  startMs = performance.now();
  overlay.hide();
  pacer.restart();
  program.start(settings.lines);
  if (program.waiting) show();
  sound.start();
}

function ended(returnCode, message) {
  screen.clear();
  const text = message.trim();
  if (returnCode === 0 && text === '') {
    overlay.show('end', 'The magazine is closed.', 'Click or press a key to read it again.');
  } else {
    overlay.show('end', text || `The magazine ended with return code ${returnCode}.`,
      'Click or press a key to start again.');
  }
}

function tell(text) {
  notice.textContent = text;
  notice.hidden = false;
  clearTimeout(tell.timer);
  tell.timer = setTimeout(() => (notice.hidden = true), 4000);
}

function attachInput() {
  const waitsForStart = () => overlay.kind === 'start' || overlay.kind === 'end';
  attachKeyboard({
    press(code, pressed, repeat) {
      const known = program.key(code, pressed);
      if (pressed && !repeat && waitsForStart()) start();
      return known;
    },
    releaseAll: () => program.releaseKeys(),
    fullscreen: () => toggleFullscreen(document.documentElement),
  });
  overlay.element.addEventListener('click', () => waitsForStart() && start());
  document.getElementById('fullscreen').addEventListener('click', (event) => {
    event.currentTarget.blur();
    toggleFullscreen(document.documentElement);
  });
  attachDrop(document.body, (name, bytes) => {
    program.replaceModule(bytes);
    tell(`${name} is the music now: it starts on the contents page (F2 plays it again).`);
  });
}

async function main() {
  settings = readAddress(location.search);
  if (settings.error) {
    overlay.show('error', settings.error);
    return;
  }
  const collected = [];
  program = await load({
    onSound: (block, rate) => (settings.deterministic ? collected.push(block) : sound.play(block, rate)),
    onEnd: ended,
  });
  window.tamek2 = {
    status: () => ({
      overlay: overlay.kind,
      retrace: program.retrace,
      readyMs,
      startMs,
      firstFrameMs,
      sound: sound.state(),
      level: sound.level(),
    }),
  };
  if (settings.deterministic) {
    overlay.hide();
    const keyScript = settings.keyScript ? new TextDecoder().decode(await fetchBytes(settings.keyScript)) : '';
    await runDeterministic(program, screen, settings, keyScript, collected);
    return;
  }
  attachInput();
  overlay.show('start', 'Click or press a key to start.');
  readyMs = performance.now();
  requestAnimationFrame(refresh);
}

main().catch((error) => {
  overlay.show('error', 'The magazine could not be loaded.', String(error));
  throw error;
});
