// A small static server for the site folder, on the loopback address only:
// node serve.mjs SITE_DIR PORT. It compresses with gzip what the browser
// accepts that way, as a web host would, and prints what it sent when asked
// per path (GET /__transferred, used by the browser test to measure a first play).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const [site = '.', portText = '8000'] = process.argv.slice(2);
const root = resolve(site);
const port = Number(portText);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};
const gzipped = new Map();
const transferred = {};

// Only files inside the site folder: a path that climbs out of it is not found.
function fileOf(urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  const full = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  return full === root || full.startsWith(root + sep) ? full : null;
}

async function body(file, wantsGzip) {
  const info = await stat(file);
  if (!info.isFile()) {
    return null;
  }
  const key = file + ':' + info.mtimeMs;
  if (wantsGzip) {
    if (!gzipped.has(key)) {
      gzipped.set(key, gzipSync(await readFile(file), { level: 9 }));
    }
    return { bytes: gzipped.get(key), encoding: 'gzip' };
  }
  return { bytes: await readFile(file), encoding: null };
}

const server = createServer(async (request, response) => {
  if (request.url === '/__transferred') {
    response.writeHead(200, { 'content-type': 'application/json', 'cache-control': 'no-store' });
    response.end(JSON.stringify(transferred));
    return;
  }
  const file = fileOf(request.url || '/');
  const wantsGzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
  let found = null;
  if (file && (request.method === 'GET' || request.method === 'HEAD')) {
    try {
      found = await body(file, wantsGzip);
    } catch {
      found = null;
    }
  }
  if (!found) {
    response.writeHead(404, { 'content-type': 'text/plain' });
    response.end('not found');
    return;
  }
  const headers = {
    'content-type': types[extname(file)] || 'application/octet-stream',
    'content-length': found.bytes.length,
    'cache-control': 'no-cache',
  };
  if (found.encoding) {
    headers['content-encoding'] = found.encoding;
  }
  response.writeHead(200, headers);
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  const path = (request.url || '/').split('?')[0];
  transferred[path] = (transferred[path] || 0) + found.bytes.length;
  response.end(found.bytes);
});

server.listen(port, '127.0.0.1', () => {
  const address = server.address();
  console.log(`serving ${root} on http://127.0.0.1:${address.port}/`);
});
