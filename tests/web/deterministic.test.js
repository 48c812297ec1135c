// The page in its deterministic mode against the headless host, on the same key script: the canvas
// at chosen retraces equals the headless screenshots pixel for pixel, and the samples the page was
// handed equal the headless WAV file byte for byte. The run covers the intro, its fade, the contents
// page, scrolling, an article, the way back and an F1 switch of the music.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launchChromium, openPage } from './chromium.js';
import { asScreenshot, differingPixels, readPng, wavSamples } from './pictures.js';
import { runHeadless, serveSite, temporaryFolder } from './site.js';

const frames = 900;
// Intro, its fade out, the contents fading in, mid-scroll, at rest, an article fading in, scrolled
// by Right and by Down, back on the contents, after F1, scrolling up, the last frame.
const shots = [100, 215, 250, 300, 335, 380, 420, 450, 520, 540, 600, 700, 760, 775, 900];

let site;
let browser;
let work;
let run;

before(async () => {
  site = await serveSite();
  browser = await launchChromium();
  work = await temporaryFolder();
  const keyScript = await readFile(join(import.meta.dirname, 'fixtures/reading.keys'), 'utf8');
  await runHeadless(work.folder, keyScript, [
    '--frames', String(frames), '--wav', join(work.folder, 'headless.wav'),
    ...shots.flatMap((shot) => ['--screenshot', `${shot}:${join(work.folder, `${shot}.png`)}`]),
  ]);
  const { page, messages } = await openPage(browser,
    `${site.address}?deterministic&keys=fixtures/reading.keys&frames=${frames}&shots=${shots.join(',')}`);
  await page.waitForFunction(() => window.tamek2?.status().overlay === 'end', { timeout: 120000, polling: 100 });
  run = { page, messages };
});

after(async () => {
  await browser?.close();
  site?.server.close();
  await work?.remove();
});

test('the canvas equals the headless screenshot at every chosen retrace', async () => {
  for (const shot of shots) {
    const frame = await run.page.evaluate((retrace) => window.tamek2.shot(retrace), shot);
    assert.ok(frame, `no picture kept at retrace ${shot}`);
    const page = asScreenshot(Buffer.from(frame.pixels, 'base64'), frame.width, frame.height);
    assert.equal(differingPixels(page, readPng(join(work.folder, `${shot}.png`))), 0, `retrace ${shot}`);
  }
});

test('the samples the page was handed equal the headless WAV file', async () => {
  const samples = Buffer.from(await run.page.evaluate(() => window.tamek2.samples()), 'base64');
  const expected = wavSamples(join(work.folder, 'headless.wav'));
  assert.ok(expected.length > frames * 400 * 4, 'the headless run made too little sound');
  assert.equal(samples.length, expected.length);
  assert.ok(samples.equals(expected), 'the samples differ');
});

test('the page said nothing wrong', () => {
  assert.deepEqual(run.messages.filter((message) => message.type === 'error' || message.type === 'pageerror'), []);
});
