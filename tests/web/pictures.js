// The headless host's screenshots and sound files, read for a comparison with the page: 8-bit RGB
// PNG files as libpng writes them, and the samples of a WAV file.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const [toLeft, toUp, toUpLeft] = [left, up, upLeft].map((value) => Math.abs(estimate - value));
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// { width, height, rgb } of a non-interlaced 8-bit RGB PNG file.
export function readPng(file) {
  const bytes = readFileSync(file);
  let width = 0;
  let height = 0;
  const data = [];
  for (let offset = 8; offset < bytes.length; ) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      [width, height] = [body.readUInt32BE(0), body.readUInt32BE(4)];
      if (body[8] !== 8 || body[9] !== 2 || body[12] !== 0) throw new Error(`${file}: not 8-bit RGB`);
    }
    if (type === 'IDAT') data.push(body);
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * 3;
  const rgb = new Uint8Array(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const left = x >= 3 ? rgb[y * stride + x - 3] : 0;
      const up = y > 0 ? rgb[(y - 1) * stride + x] : 0;
      const upLeft = x >= 3 && y > 0 ? rgb[(y - 1) * stride + x - 3] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      rgb[y * stride + x] = (raw[y * (stride + 1) + 1 + x] + predictor) & 0xff;
    }
  }
  return { width, height, rgb };
}

// The headless host's screenshot rule: twice the width, a 4:3 height, image line y * height / rows
// for row y, column x / 2 for column x. Applied to the page's RGBA frame, for a comparison.
export function asScreenshot(rgba, width, height) {
  const rows = (width * 2 * 3) / 4;
  const rgb = new Uint8Array(width * 2 * rows * 3);
  for (let y = 0; y < rows; ++y) {
    const line = Math.floor((y * height) / rows);
    for (let x = 0; x < width * 2; ++x) {
      const from = (line * width + (x >> 1)) * 4;
      rgb.set(rgba.subarray(from, from + 3), (y * width * 2 + x) * 3);
    }
  }
  return { width: width * 2, height: rows, rgb };
}

// How many pixels of two pictures differ (all of them when the sizes differ).
export function differingPixels(a, b) {
  if (a.width !== b.width || a.height !== b.height) return Math.max(a.width * a.height, b.width * b.height);
  let count = 0;
  for (let i = 0; i < a.rgb.length; i += 3) {
    if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2]) count += 1;
  }
  return count;
}

// The bytes of a WAV file's data chunk.
export function wavSamples(file) {
  const bytes = readFileSync(file);
  for (let offset = 12; offset + 8 <= bytes.length; ) {
    const length = bytes.readUInt32LE(offset + 4);
    if (bytes.toString('latin1', offset, offset + 4) === 'data') return bytes.subarray(offset + 8, offset + 8 + length);
    offset += 8 + length + (length & 1);
  }
  throw new Error(`${file}: no data chunk`);
}
