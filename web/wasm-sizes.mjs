// The code of a WebAssembly file by the part of the program it belongs to, from the names
// a --profiling-funcs link keeps (the shipped file has none; its parts are in proportion).
//
//   node web/wasm-sizes.mjs FILE.wasm
import { readFileSync } from 'node:fs';

const bytes = readFileSync(process.argv[2]);
let at = 8;
const leb = () => {
  let value = 0, shift = 0, b;
  do { b = bytes[at++]; value += (b & 0x7f) * 2 ** shift; shift += 7; } while (b & 0x80);
  return value;
};
const sections = [];
while (at < bytes.length) {
  const id = bytes[at++];
  const size = leb();
  sections.push({ id, start: at, size });
  at += size;
}
let imported = 0;
const bodies = [];
const names = new Map();
const sectionBytes = {};
for (const s of sections) {
  at = s.start;
  const kind = { 0: 'custom', 1: 'type', 2: 'import', 3: 'function', 5: 'memory', 6: 'global', 7: 'export', 9: 'elem', 10: 'code', 11: 'data' }[s.id] || `section ${s.id}`;
  if (s.id === 2) {
    for (let n = leb(); n > 0; n--) {
      at += leb(); at += leb();
      const k = bytes[at++];
      if (k === 0) { leb(); imported++; } else if (k === 1) { at++; const f = bytes[at++]; leb(); if (f & 1) leb(); }
      else if (k === 2) { const f = bytes[at++]; leb(); if (f & 1) leb(); } else if (k === 3) { at += 2; }
    }
  } else if (s.id === 10) {
    for (let n = leb(); n > 0; n--) { const size = leb(); bodies.push(size); at += size; }
  } else if (s.id === 0) {
    const name = bytes.subarray(at + 1, at + 1 + bytes[at]).toString();
    if (name === 'name') {
      at += 1 + bytes[at];
      while (at < s.start + s.size) {
        const sub = bytes[at++], size = leb(), end = at + size;
        if (sub === 1) for (let n = leb(); n > 0; n--) { const i = leb(); const len = leb(); names.set(i, bytes.subarray(at, at + len).toString()); at += len; }
        at = end;
      }
      continue;  // not shipped
    }
  }
  sectionBytes[kind] = (sectionBytes[kind] || 0) + s.size;
}
const parts = [
  ['the game (scene, screens, rules, board, ui)', /^tilvora::(?!sdl::|ScriptRunner|Script)/],
  ['the SDL backend and the script runner', /^tilvora::(sdl::|Script)/],
  ['freetype', /^(FT_|ft_|tt_|TT_|cff_|ps_|t1_|T1_|cid_|pfr_|af_|sfnt_|psh_|pcf_|bdf_|fnt_|gray_|cf2_|Fnt|FNT_|PS_|tt|pfr)/],
  ['SDL2_ttf', /^TTF_/],
  ['SDL2_image (PNG saving)', /^(IMG_|stbi|mz_|tdefl|tinfl)/],
  ['SDL2', /^(SDL_|Emscripten_|GLES2_|SW_|GL_|SDL|sdl)/],
  ['fmt', /^fmt::/],
  ['nlohmann-json', /^nlohmann::/],
  ['C++ library (libc++, libc++abi)', /^(std::|__cxa|__cxxabiv1|operator |__gxx|_Unwind|void std::|bool std::|__cxx)/],
];
const totals = new Map(parts.map(([p]) => [p, 0]));
let other = 0;
bodies.forEach((size, i) => {
  const name = names.get(i + imported) || '';
  const part = parts.find(([, re]) => re.test(name.replace(/^(void|bool|int|unsigned|char|float|double|auto|long|short|std::__2::[a-z_]+<[^>]*> )\s*/, '')));
  if (part) totals.set(part[0], totals.get(part[0]) + size);
  else other += size;
});
totals.set('C library, emscripten runtime, the rest', other);
const code = bodies.reduce((a, b) => a + b, 0);
console.log(`| part | code | share |\n|---|---:|---:|`);
for (const [p, v] of [...totals].sort((a, b) => b[1] - a[1])) console.log(`| ${p} | ${(v / 1024).toFixed(0)} KiB | ${(100 * v / code).toFixed(0)} % |`);
console.log(`| all code | ${(code / 1024).toFixed(0)} KiB | |`);
for (const k of ['data', 'elem', 'export', 'import', 'type', 'global', 'function']) if (sectionBytes[k]) console.log(`| ${k} section | ${(sectionBytes[k] / 1024).toFixed(0)} KiB | |`);
