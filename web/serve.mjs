// Serves the web build (build/web/) to a browser on this machine only.
//
//   node web/serve.mjs [DIR] [--port N]        (DIR defaults to build/web; port 8080, 0 = any free)
//   import { serve } from './serve.mjs';  const { server, url } = await serve(dir, 0);
//
// Only the page's own files are served, never the rest of the build folder.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const files = {
  '/': ['index.html', 'text/html; charset=utf-8'],
  '/index.html': ['index.html', 'text/html; charset=utf-8'],
  '/tilvora.js': ['tilvora.js', 'text/javascript; charset=utf-8'],
  '/tilvora.wasm': ['tilvora.wasm', 'application/wasm'],
  '/tilvora-content.js': ['tilvora-content.js', 'text/javascript; charset=utf-8'],
  '/tilvora-content.data': ['tilvora-content.data', 'application/octet-stream'],
};

export function serve(dir, port = 8080, host = '127.0.0.1') {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    const path = new URL(req.url, 'http://localhost').pathname;
    const entry = files[path];
    if (!entry || (req.method !== 'GET' && req.method !== 'HEAD')) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found\n');
      return;
    }
    try {
      const body = await readFile(join(root, entry[0]));
      // Always the newest build: the files change with every build under the same names.
      res.writeHead(200, { 'Content-Type': entry[1], 'Content-Length': body.length, 'Cache-Control': 'no-store' });
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end(`${entry[0]} is not built yet (scripts/web --build)\n`);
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
  let dir = 'build/web';
  let port = Number(process.env.PORT || 8080);
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--port') port = Number(args[++i]);
    else dir = args[i];
  }
  const { url } = await serve(dir, port);
  console.log(`Serving ${resolve(dir)} at ${url} (Ctrl+C stops)`);
}
