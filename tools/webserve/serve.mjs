// Serves a folder of static files on localhost: the web edition's build-web/ for ./run --web, the
// tests and the benchmark. Usage: node serve.mjs FOLDER [PORT] (PORT 0 or taken: any free port).
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// The file under one of `mounts` ({ '/': folder, '/fixtures/': folder }) that `url` names, or null.
function fileFor(mounts, url) {
  const path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  const prefix = Object.keys(mounts)
    .filter((mount) => path.startsWith(mount))
    .sort((a, b) => b.length - a.length)[0];
  if (prefix === undefined) return null;
  const root = resolve(mounts[prefix]);
  const file = resolve(join(root, normalize(path.slice(prefix.length))));
  if (file !== root && !file.startsWith(root + sep)) return null;
  return path.endsWith('/') ? join(file, 'index.html') : file;
}

async function respond(mounts, request, response) {
  const file = fileFor(mounts, request.url);
  const info = file && (await stat(file).catch(() => null));
  if (!info || !info.isFile() || request.method !== 'GET') {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  response.writeHead(200, {
    'Content-Type': types[extname(file)] ?? 'application/octet-stream',
    'Content-Length': info.size,
    'Cache-Control': 'no-cache',
  });
  createReadStream(file).pipe(response);
}

// Resolves to the running server once it listens on 127.0.0.1.
export function serve(mounts, port = 0) {
  const server = createServer((request, response) => respond(mounts, request, response));
  return new Promise((done, fail) => {
    server.once('error', (error) => {
      if (error.code === 'EADDRINUSE' && port !== 0) serve(mounts, 0).then(done, fail);
      else fail(error);
    });
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

export function addressOf(server) {
  return `http://localhost:${server.address().port}/`;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = '8016'] = process.argv.slice(2);
  const server = await serve({ '/': folder }, Number(port));
  console.log(`The magazine is served at ${addressOf(server)} (Ctrl+C stops it).`);
}
