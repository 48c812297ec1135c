// The page as a reader meets it, paced by the wall clock: "click to start", the intro, ESC in a
// pause, the contents page, Down, Up, Enter, Right, ESC, Alt+Enter, F1, a lost focus, ESC to the end
// screen, a new start by a key and a dropped module; the sound running and not silent, the address's
// switches, and nothing wrong in the console. Each picture at rest must equal the headless host's
// for the same keys. With TAMEK2_WEB_SHOTS set to a folder, screenshots of the page are saved there.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launchChromium, openPage } from './chromium.js';
import { asScreenshot, differingPixels, readPng } from './pictures.js';
import { nativeBuild, runHeadless, serveSite, temporaryFolder } from './site.js';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// By the headless host: the contents page at rest; four lines down, on the second article (a tap of
// Down shorter than the 8 frames of a line's scroll moves one line); a line up from there; that
// article at its top.
const toContents = '60 down esc\n64 up esc\n';
const fourTaps = [300, 320, 340, 360].map((frame) => `${frame} down down\n${frame + 3} up down\n`).join('');
const expected = {
  contents: { keys: toContents, shot: 400 },
  fourLinesDown: { keys: toContents + fourTaps, shot: 400 },
  threeLinesDown: { keys: `${toContents}${fourTaps}380 down up\n383 up up\n`, shot: 420 },
  article: { keys: `${toContents}${fourTaps}380 down enter\n382 up enter\n`, shot: 520 },
};

let site;
let browser;
let work;
let page;
let messages;

before(async () => {
  site = await serveSite();
  browser = await launchChromium();
  work = await temporaryFolder();
  for (const [name, { keys, shot }] of Object.entries(expected)) {
    const file = join(work.folder, `${name}.png`);
    await runHeadless(work.folder, keys, ['--frames', String(shot), '--screenshot', `${shot}:${file}`]);
    expected[name] = readPng(file);
  }
  ({ page, messages } = await openPage(browser, site.address));
});

after(async () => {
  await browser?.close();
  site?.server.close();
  await work?.remove();
});

const status = () => page.evaluate(() => window.tamek2?.status() ?? { overlay: 'loading' });

async function waitFor(what, condition, timeoutMs = 15000) {
  for (const end = Date.now() + timeoutMs; Date.now() < end; await sleep(50)) {
    const value = await condition();
    if (value) return value;
  }
  assert.fail(`waited in vain for ${what}`);
}

async function picture() {
  const frame = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, pixels: Array.from(pixels) };
  });
  return asScreenshot(Uint8Array.from(frame.pixels), frame.width, frame.height);
}

async function waitForPicture(name) {
  let differing = null;
  for (const end = Date.now() + 15000; Date.now() < end; await sleep(100)) {
    differing = differingPixels(await picture(), expected[name]);
    if (differing === 0) return;
  }
  await saveScreenshot(`not-${name}`);
  assert.fail(`the page never showed the headless host's ${name} picture (${differing} pixels differ)`);
}

async function hold(key, ms) {
  await page.keyboard.down(key);
  await sleep(ms);
  await page.keyboard.up(key);
}

// Down or Up for a few frames, less than the 8 frames the contents take to move a line, then the
// time that line takes.
async function tap(key) {
  await hold(key, 50);
  await sleep(250);
}

async function saveScreenshot(name) {
  if (process.env.TAMEK2_WEB_SHOTS) await page.screenshot({ path: join(process.env.TAMEK2_WEB_SHOTS, `${name}.png`) });
}

// Frames from ESC on the contents page to the end: the closing fade has as many steps as the
// master volume of the playing module, 64 for the start-up piece's 4 channels, 32 for 8.
async function framesToTheEnd() {
  const { retrace } = await status();
  await hold('Escape', 60);
  await waitFor('the end screen', async () => (await status()).overlay === 'end');
  return (await status()).retrace - retrace;
}

test('the page shows "click to start" and starts on a click, with the intro and its sound', async () => {
  await waitFor('the start screen', async () => (await status()).overlay === 'start');
  await saveScreenshot('start');
  await page.mouse.click(480, 360);
  await waitFor('the intro', async () => (await status()).retrace >= 40);
  const intro = await picture();
  assert.equal(intro.width, 640, 'the intro mode is 320 pixels wide');
  assert.ok(intro.rgb.some((value) => value !== 0), 'the intro shows something');
  await saveScreenshot('intro');
  await waitFor('sound', async () => {
    const { sound, level } = await status();
    return sound === 'running' && level > 0.001;
  });
});

test('the keys the magazine uses work and never reach the browser', async () => {
  await page.evaluate(() => {
    window.prevented = {};
    window.addEventListener('keydown', (event) => (window.prevented[event.code] = event.defaultPrevented));
  });
  await waitFor('the intro to rest', async () => (await status()).retrace >= 90);
  await hold('Escape', 80);
  await waitForPicture('contents');
  await saveScreenshot('contents');
  for (let line = 0; line < 4; ++line) await tap('ArrowDown');
  await waitForPicture('fourLinesDown');
  await tap('ArrowUp');
  await waitForPicture('threeLinesDown');
  await tap('ArrowDown');
  await waitForPicture('fourLinesDown');
  await hold('Enter', 50);
  await waitForPicture('article');
  await saveScreenshot('article');
  await hold('ArrowRight', 300);
  await sleep(300);
  assert.ok(differingPixels(await picture(), expected.article) > 0, 'Right scrolled the article');
  await hold('Escape', 50);
  await waitForPicture('fourLinesDown');
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await sleep(500);
  assert.equal(differingPixels(await picture(), expected.fourLinesDown), 0, 'Alt+Enter opened no article');
  assert.equal(await page.evaluate(() => document.fullscreenElement !== null), true, 'Alt+Enter: full screen');
  await saveScreenshot('fullscreen');
  await page.evaluate(() => document.exitFullscreen());
  const prevented = await page.evaluate(() => window.prevented);
  for (const code of ['Escape', 'ArrowDown', 'ArrowUp', 'Enter', 'ArrowRight']) {
    assert.equal(prevented[code], true, `${code} was kept from the browser`);
  }
});

test('F1 switches the music, held keys are let go when the page loses focus, ESC ends', async () => {
  await hold('F1', 50);
  await sleep(1000);
  assert.ok((await status()).level > 0.001, 'music plays after F1');
  assert.equal(await page.evaluate(() => window.prevented.F1), true, 'F1 opened no help page');
  await page.keyboard.down('ArrowDown');
  await sleep(300);
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await sleep(500);
  const afterBlur = await picture();
  await sleep(400);
  assert.equal(differingPixels(await picture(), afterBlur), 0, 'the contents stopped when the focus went');
  assert.ok(differingPixels(afterBlur, expected.fourLinesDown) > 0, 'Down had moved the contents');
  await page.keyboard.up('ArrowDown');
  assert.ok((await framesToTheEnd()) < 48, 'the closing fade is the 8-channel piece\'s');
  await saveScreenshot('end');
});

test('a key starts the magazine again, and a dropped module replaces the music', async () => {
  await page.keyboard.press('Space');
  await waitFor('a new intro', async () => (await status()).overlay === 'none' && (await status()).retrace >= 90);
  await hold('Escape', 80);
  await waitForPicture('contents');
  const module = Array.from(await readFile(join(nativeBuild, 'data/tamek2.002')));
  await page.evaluate((bytes) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([Uint8Array.from(bytes)], 'eight-channels.mod'));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, module);
  await waitFor('the notice', () => page.evaluate(() => !document.getElementById('notice').hidden));
  await sleep(500);
  assert.ok((await framesToTheEnd()) < 48, 'the dropped 8-channel module was playing');
});

test('the switches in the address reach the program', async () => {
  for (const [search, sound] of [['?n', false], ['?4', false], ['?port=240', true]]) {
    const opened = await openPage(browser, site.address + search);
    await opened.page.waitForFunction(() => window.tamek2?.status().overlay === 'start');
    await opened.page.mouse.click(480, 360);
    let loudest = 0;
    for (const end = Date.now() + 2000; Date.now() < end; await sleep(100)) {
      loudest = Math.max(loudest, await opened.page.evaluate(() => window.tamek2.status().level));
    }
    assert.equal(loudest > 0.001, sound, `${search}: loudest ${loudest}`);
    messages.push(...opened.messages);
    await opened.page.close();
  }
});

test('the console shows no error', () => {
  assert.deepEqual(messages.filter((message) => ['error', 'pageerror', 'requestfailed'].includes(message.type)), []);
});
