// What the browser tests share: the web edition served with the tests' fixtures, headless runs of
// the native program for the expected pictures and sound, and Chromium.
import { execFile } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { addressOf, serve } from '../../tools/webserve/serve.mjs';

export const source = resolve(import.meta.dirname, '../..');
// The native build whose headless host gives the expected results, and the web edition's folder.
export const nativeBuild = resolve(process.env.TAMEK2_NATIVE_BUILD ?? join(source, 'build'));
export const webSite = resolve(process.env.TAMEK2_WEB_SITE ?? join(source, 'build-web'));

export async function serveSite() {
  const server = await serve({ '/': webSite, '/fixtures/': join(import.meta.dirname, 'fixtures') });
  return { server, address: addressOf(server) };
}

export async function temporaryFolder() {
  const folder = await mkdtemp(join(tmpdir(), 'tamek2-web-'));
  return { folder, remove: () => rm(folder, { recursive: true, force: true }) };
}

// Runs the headless host with `options` (an array of arguments) and a key script's text.
export async function runHeadless(folder, keyScript, options) {
  const keys = join(folder, `keys-${Math.random().toString(36).slice(2)}.txt`);
  await writeFile(keys, keyScript);
  await promisify(execFile)(join(nativeBuild, 'tamek2'),
    ['--headless', '--data', join(nativeBuild, 'data'), '--keys', keys, ...options]);
}
