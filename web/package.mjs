// Lays out the site a static host serves, from what scripts/web built into BUILD_DIR:
//
//   node web/package.mjs BUILD_DIR
//
// reads   BUILD_DIR/tilvora.js, tilvora.wasm, tilvora-content.js, tilvora-content.data,
//         package/boards/<lang>/<board id> and icons/*.png
// writes  BUILD_DIR/site/: index.html, sw.js and manifest.webmanifest under fixed names;
//         everything else under a name that carries a hash of its content (cached for
//         good); one board package per language (JSON: board id -> board file); a .br and
//         a .gz beside every file that compresses; files.json, the list of what is served.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const buildDir = resolve(process.argv[2] || 'build/web');
const site = join(buildDir, 'site');
rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.png': 'image/png',
};
const served = {};  // URL path -> { file, type, immutable, encodings }

function hashed(name, bytes) {
  const hash = createHash('sha256').update(bytes).digest('hex').slice(0, 12);
  const ext = extname(name);
  return `${basename(name, ext)}.${hash}${ext}`;
}

function emit(name, bytes, { immutable }) {
  writeFileSync(join(site, name), bytes);
  const type = types[extname(name)];
  if (!type) throw new Error(`no content type for ${name}`);
  const encodings = [];
  // PNG is compressed already.
  if (extname(name) !== '.png') {
    const br = brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    });
    const gz = gzipSync(bytes, { level: 9 });
    if (br.length < bytes.length) { writeFileSync(join(site, `${name}.br`), br); encodings.push('br'); }
    if (gz.length < bytes.length) { writeFileSync(join(site, `${name}.gz`), gz); encodings.push('gzip'); }
  }
  served[`/${name}`] = { file: name, type, immutable, encodings };
  return name;
}

function emitHashed(name, bytes) {
  return emit(hashed(name, bytes), bytes, { immutable: true });
}

// --- the program, its content package and the boards ---
const files = {};
for (const [key, name] of [['js', 'tilvora.js'], ['wasm', 'tilvora.wasm'], ['contentJs', 'tilvora-content.js'],
                           ['data', 'tilvora-content.data']]) {
  const bytes = readFileSync(join(buildDir, name));
  files[key] = { url: emitHashed(name, bytes), size: bytes.length };
}

const boards = {};
const boardsDir = join(buildDir, 'package/boards');
for (const lang of readdirSync(boardsDir).sort()) {
  const dir = join(boardsDir, lang);
  if (!statSync(dir).isDirectory()) continue;
  const pack = {};
  for (const id of readdirSync(dir).sort()) pack[id] = readFileSync(join(dir, id), 'utf8');
  boards[lang] = emitHashed(`boards-${lang}.json`, Buffer.from(JSON.stringify(pack)));
}

// --- icons and the manifest ---
const icon = {};
for (const name of readdirSync(join(buildDir, 'icons')).filter((n) => n.endsWith('.png')).sort()) {
  icon[basename(name, '.png')] = emitHashed(name, readFileSync(join(buildDir, 'icons', name)));
}
for (const want of ['icon-32', 'icon-180', 'icon-192', 'icon-512', 'icon-maskable-512']) {
  if (!icon[want]) throw new Error(`icons/${want}.png is missing`);
}
const manifest = {
  id: './',
  name: 'Tilvora',
  short_name: 'Tilvora',
  description: 'Find the hidden words: trace them across the letter tiles.',
  start_url: './',
  scope: './',
  display: 'standalone',
  orientation: 'portrait',
  theme_color: '#1e1a55',
  background_color: '#1e1a55',
  icons: [
    { src: icon['icon-192'], sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: icon['icon-512'], sizes: '512x512', type: 'image/png', purpose: 'any' },
    { src: icon['icon-maskable-512'], sizes: '512x512', type: 'image/png', purpose: 'maskable' },
  ],
};
emit('manifest.webmanifest', Buffer.from(`${JSON.stringify(manifest, null, 2)}\n`), { immutable: false });

// --- the page and its worker ---
// The cache's name follows every file the page may use, so any change makes a new version.
const everything = [...Object.values(files).map((f) => f.url), ...Object.values(boards), ...Object.values(icon)].sort();
const version = createHash('sha256').update(everything.join('\n'))
  .update(readFileSync(join(here, 'index.html'))).update(readFileSync(join(here, 'sw.js')))
  .digest('hex').slice(0, 12);
const cache = `tilvora-${version}`;

let page = readFileSync(join(here, 'index.html'), 'utf8');
page = page.replace('/*TILVORA_BUILD*/null', JSON.stringify({ cache, files, boards }))
  .replace('@ICON_32@', icon['icon-32']).replace('@ICON_180@', icon['icon-180']);
emit('index.html', Buffer.from(page), { immutable: false });

// Precached: what every start needs. The boards of a language join the cache when that
// language is first played.
const precache = ['./', 'manifest.webmanifest', ...Object.values(files).map((f) => f.url),
                  icon['icon-32'], icon['icon-180'], icon['icon-192'], icon['icon-512'], icon['icon-maskable-512']];
let worker = readFileSync(join(here, 'sw.js'), 'utf8');
worker = worker.replace('/*TILVORA_PRECACHE*/null', JSON.stringify({ cache, precache, boards }));
emit('sw.js', Buffer.from(worker), { immutable: false });

served['/'] = { ...served['/index.html'] };
writeFileSync(join(site, 'files.json'), `${JSON.stringify(served, null, 1)}\n`);

// A summary: bytes as stored, and as sent with brotli.
let raw = 0, br = 0;
for (const entry of Object.values(files)) {
  raw += entry.size;
  br += statSync(join(site, `${entry.url}.br`)).size;
}
console.log(`Site: ${site} (${cache}): the start's files ${(raw / 1024).toFixed(0)} KiB, ${(br / 1024).toFixed(0)} KiB with brotli`);
