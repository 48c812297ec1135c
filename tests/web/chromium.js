// Headless Chromium from Debian, driven by puppeteer-core, with a fresh profile for each launch.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export async function launchChromium() {
  const profile = await mkdtemp(join(tmpdir(), 'tamek2-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`,
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens `url` in a new page of `browser`, collecting what its console says and the errors it throws.
export async function openPage(browser, url, { width = 960, height = 720 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const messages = [];
  page.on('console', (message) => messages.push({ type: message.type(), text: message.text() }));
  page.on('pageerror', (error) => messages.push({ type: 'pageerror', text: String(error) }));
  page.on('requestfailed', (request) => messages.push({ type: 'requestfailed', text: request.url() }));
  await page.goto(url, { waitUntil: 'load' });
  return { page, messages };
}
