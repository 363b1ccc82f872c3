// Serves the web build's site (build/web/site/) to a browser on this machine only, the
// way a static host would: precompressed files by the browser's Accept-Encoding, files
// whose names carry a content hash cached for good, the rest checked again on every use.
//
//   node web/serve.mjs [DIR] [--port N]        (DIR defaults to build/web/site; port 8080, 0 = any free)
//   import { serve } from './serve.mjs';  const { server, url } = await serve(dir, 0);
//
// Only the files the build listed in DIR/files.json are served, never anything else.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

// The encodings the browser takes, best first (a q of 0 refuses one).
function accepted(header) {
  const taken = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
  }
  return ['br', 'gzip'].filter((e) => taken.has(e));
}

export function serve(dir, port = 8080, host = '127.0.0.1') {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    const path = new URL(req.url, 'http://localhost').pathname;
    let files;
    try {
      // Read for every request: a new build changes it under a running server.
      files = JSON.parse(await readFile(join(root, 'files.json'), 'utf8'));
    } catch {
      res.writeHead(503, { 'Content-Type': 'text/plain' });
      res.end('nothing built yet (scripts/web --build)\n');
      return;
    }
    const entry = Object.prototype.hasOwnProperty.call(files, path) ? files[path] : null;
    if (!entry || (req.method !== 'GET' && req.method !== 'HEAD')) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found\n');
      return;
    }
    const encoding = accepted(req.headers['accept-encoding']).find((e) => entry.encodings.includes(e));
    const suffix = encoding === 'br' ? '.br' : encoding === 'gzip' ? '.gz' : '';
    try {
      const body = await readFile(join(root, entry.file + suffix));
      const headers = {
        'Content-Type': entry.type,
        'Content-Length': body.length,
        // Hashed names never change content; the rest (the page, its worker and manifest)
        // is asked again each time, so a new build is seen at once.
        'Cache-Control': entry.immutable ? 'public, max-age=31536000, immutable' : 'no-cache',
        'X-Content-Type-Options': 'nosniff',
      };
      if (encoding) headers['Content-Encoding'] = encoding;
      if (entry.encodings.length) headers.Vary = 'Accept-Encoding';
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end(`${entry.file} is not built yet (scripts/web --build)\n`);
    }
  });
  return new Promise((resolveListen, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const { port: actual } = server.address();
      resolveListen({ server, url: `http://${host}:${actual}/` });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  let dir = 'build/web/site';
  let port = Number(process.env.PORT || 8080);
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--port') port = Number(args[++i]);
    else dir = args[i];
  }
  const { url } = await serve(dir, port);
  console.log(`Serving ${resolve(dir)} at ${url} (Ctrl+C stops)`);
}
