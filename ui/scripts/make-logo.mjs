// Draws the logo mark: a "Z" with a blue-to-violet horizontal gradient on a
// transparent ground, 1090 x 1090 RGBA, anti-aliased by 4 x 4 supersampling.
// Run once by hand; the PNG is committed at src/assets/zolvex-mark.png.
import { deflateSync } from 'node:zlib';
import { writeFileSync } from 'node:fs';

const SIZE = 1090;
const SAMPLES = 4;
const Z = [
  [0.14, 0.14], [0.86, 0.14], [0.86, 0.31], [0.41, 0.69], [0.86, 0.69],
  [0.86, 0.86], [0.14, 0.86], [0.14, 0.69], [0.59, 0.31], [0.14, 0.31],
];
const FROM = [0x5b, 0x7f, 0xe0];
const TO = [0x8a, 0x6a, 0xe0];

function inside(x, y) {
  let hit = false;
  for (let i = 0, j = Z.length - 1; i < Z.length; j = i++) {
    const [xi, yi] = Z[i];
    const [xj, yj] = Z[j];
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) hit = !hit;
  }
  return hit;
}

const raw = Buffer.alloc((SIZE * 4 + 1) * SIZE);
for (let py = 0; py < SIZE; py++) {
  const row = py * (SIZE * 4 + 1);
  raw[row] = 0;
  for (let px = 0; px < SIZE; px++) {
    let covered = 0;
    for (let sy = 0; sy < SAMPLES; sy++)
      for (let sx = 0; sx < SAMPLES; sx++)
        if (inside((px + (sx + 0.5) / SAMPLES) / SIZE, (py + (sy + 0.5) / SAMPLES) / SIZE)) covered++;
    const t = px / (SIZE - 1);
    const o = row + 1 + px * 4;
    for (let c = 0; c < 3; c++) raw[o + c] = Math.round(FROM[c] + (TO[c] - FROM[c]) * t);
    raw[o + 3] = Math.round((255 * covered) / (SAMPLES * SAMPLES));
  }
}

// Each row stored with the Paeth filter (type 4): the same pixels, a smaller file
// (the flat colour runs and the horizontal gradient predict well from neighbours).
function paethRows(unfiltered) {
  const stride = SIZE * 4 + 1;
  const out = Buffer.alloc(unfiltered.length);
  for (let y = 0; y < SIZE; y++) {
    out[y * stride] = 4;
    for (let x = 0; x < SIZE * 4; x++) {
      const at = (yy, xx) => (yy < 0 || xx < 0 ? 0 : unfiltered[yy * stride + 1 + xx]);
      const a = at(y, x - 4);
      const b = at(y - 1, x);
      const c = at(y - 1, x - 4);
      const p = a + b - c;
      const pa = Math.abs(p - a);
      const pb = Math.abs(p - b);
      const pc = Math.abs(p - c);
      const predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      out[y * stride + 1 + x] = (unfiltered[y * stride + 1 + x] - predicted) & 0xff;
    }
  }
  return out;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
}
const header = Buffer.alloc(13);
header.writeUInt32BE(SIZE, 0);
header.writeUInt32BE(SIZE, 4);
header[8] = 8; // bit depth
header[9] = 6; // RGBA
const png = Buffer.concat([
  Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
  chunk('IHDR', header),
  chunk('IDAT', deflateSync(paethRows(raw), { level: 9 })),
  chunk('IEND', Buffer.alloc(0)),
]);
writeFileSync(new URL('../src/assets/zolvex-mark.png', import.meta.url), png);
