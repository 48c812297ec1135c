// The web edition's figures, from its folder (argument 1) served on localhost to headless Chromium:
// what the page downloads, raw and gzip -9; the time from navigation to the first intro frame; the
// CPU time of a frame in the intro, while the contents scroll and at rest, music playing, from the
// threads' times in /proc. A Markdown table.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, openPage } from '../tests/web/chromium.js';
import { addressOf, serve } from '../tools/webserve/serve.mjs';

const folder = process.argv[2];
const runs = 5;
const measureMs = 10000;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const row = (measure, value, how) => console.log(`| ${measure} | ${value} | ${how} |`);
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

async function waitFor(page, condition) {
  await page.waitForFunction(condition, { polling: 5, timeout: 30000 });
}

// Every file the page fetched while it started and ran the intro with sound.
async function downloads(browser, address) {
  const { page } = await openPage(browser, address);
  const files = new Set();
  page.on('response', (response) => files.add(new URL(response.url()).pathname));
  await page.reload({ waitUntil: 'load' });
  await waitFor(page, () => window.tamek2?.status().overlay === 'start');
  await page.mouse.click(400, 300);
  await sleep(2000);
  await page.close();
  const sizes = { wasm: [0, 0], script: [0, 0], data: [0, 0] };
  for (const file of files) {
    const bytes = readFileSync(join(folder, file === '/' ? 'index.html' : file));
    const kind = file.endsWith('.wasm') ? 'wasm' : /\.00\d$/.test(file) ? 'data' : 'script';
    sizes[kind][0] += bytes.length;
    sizes[kind][1] += gzipSync(bytes, { level: 9 }).length;
  }
  return sizes;
}

// Navigation to the start screen, and the start (the click's handler) to the first intro frame;
// each run in a fresh browser context, so nothing comes from a cache.
async function firstFrame(browser, address) {
  const ready = [];
  const afterStart = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(address, { waitUntil: 'domcontentloaded' });
    await waitFor(page, () => window.tamek2?.status().overlay === 'start');
    await page.mouse.click(400, 300);
    await waitFor(page, () => window.tamek2.status().firstFrameMs !== null);
    const status = await page.evaluate(() => window.tamek2.status());
    ready.push(status.readyMs);
    afterStart.push(status.firstFrameMs - status.startMs);
    await context.close();
  }
  return { ready: median(ready), afterStart: median(afterStart) };
}

// CPU seconds of a Linux thread (its /proc stat: user and system time in clock ticks).
function threadSeconds(pid, tid) {
  const stat = readFileSync(`/proc/${pid}/task/${tid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return (Number(fields[11]) + Number(fields[12])) / 100;
}

// CPU seconds per emulated frame while `action` runs: the main thread of the page's renderer
// process, that whole process (the compositor and the sound's threads among them), and every
// process of Chromium.
async function cpuPerFrame(browser, page, action) {
  const session = await browser.target().createCDPSession();
  const sample = async () => {
    const processes = (await session.send('SystemInfo.getProcessInfo')).processInfo;
    const mainThreads = Object.fromEntries(processes.map((p) => [p.id, threadSeconds(p.id, p.id)]));
    return { processes, mainThreads, retrace: await page.evaluate(() => window.tamek2.status().retrace) };
  };
  const before = await sample();
  const startMs = Date.now();
  await action();
  const seconds = (Date.now() - startMs) / 1000;
  const after = await sample();
  const cpu = (process) => process.cpuTime - (before.processes.find((p) => p.id === process.id)?.cpuTime ?? 0);
  const renderers = after.processes.filter((p) => p.type === 'renderer');
  const renderer = renderers.reduce((busiest, p) => (cpu(p) > cpu(busiest) ? p : busiest));
  const frames = after.retrace - before.retrace;
  return {
    frames,
    seconds,
    mainThread: (after.mainThreads[renderer.id] - before.mainThreads[renderer.id]) / frames,
    renderer: cpu(renderer) / frames,
    all: after.processes.reduce((sum, process) => sum + cpu(process), 0) / frames,
  };
}

const server = await serve({ '/': folder });
const address = addressOf(server);
const browser = await launchChromium();
try {
  console.log('| measure | value | how |');
  console.log('|---|---|---|');
  const sizes = await downloads(browser, address);
  for (const [kind, [raw, gzip]] of Object.entries(sizes)) {
    row(`download, ${kind}`, `${kb(raw)} (gzip ${kb(gzip)})`, 'files the page fetched, raw (gzip -9)');
  }
  const total = Object.values(sizes).reduce((sum, [raw, gzip]) => [sum[0] + raw, sum[1] + gzip], [0, 0]);
  row('download, all', `${kb(total[0])} (gzip ${kb(total[1])})`, 'goal: under 1 MB gzip');
  const times = await firstFrame(browser, address);
  row('navigation to "click to start"', `${times.ready.toFixed(0)} ms`, `median of ${runs}, no cache`);
  row('click to the first intro frame', `${times.afterStart.toFixed(0)} ms`, `median of ${runs}`);
  row('navigation to the first intro frame', `${(times.ready + times.afterStart).toFixed(0)} ms`,
    'the two above: a click the moment the page is ready; goal: under 500 ms');

  const { page } = await openPage(browser, address);
  await waitFor(page, () => window.tamek2?.status().overlay === 'start');
  await page.mouse.click(400, 300);
  await sleep(1000);
  // Each scene: what leads to it, then what is measured.
  const scenes = [
    ['intro', async () => {}, () => sleep(measureMs)],
    ['contents scrolling', async () => {
      // ESC counts while an intro page rests: held until the magazine's mode shows.
      await page.keyboard.down('Escape');
      await waitFor(page, () => document.getElementById('screen').width === 360);
      await page.keyboard.up('Escape');
      await sleep(3000);
      await page.keyboard.down('ArrowDown');
    }, () => sleep(measureMs)],
    ['contents at rest', async () => {
      await page.keyboard.up('ArrowDown');
      await sleep(1000);
    }, () => sleep(measureMs)],
  ];
  for (const [scene, setUp, action] of scenes) {
    await setUp();
    const cpu = await cpuPerFrame(browser, page, action);
    const how = `${cpu.frames} frames in ${cpu.seconds.toFixed(0)} s, music playing`;
    row(`CPU per frame, ${scene}, main thread`, `${(cpu.mainThread * 1000).toFixed(2)} ms`, `${how}; goal: under 2 ms`);
    row(`CPU per frame, ${scene}, page's process`, `${(cpu.renderer * 1000).toFixed(2)} ms`, `${how}, all its threads`);
    row(`CPU per frame, ${scene}, all of Chromium`, `${(cpu.all * 1000).toFixed(2)} ms`, `${how}, every process`);
  }
} finally {
  await browser.close();
  server.close();
}
