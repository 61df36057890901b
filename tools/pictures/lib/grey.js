// How a flag reads in grey, the way the game shows it before its hint: the weakest contrast
// between two of its colours (Morocco's green star on red nearly vanishes) and how alike two
// flags look (Austria and the Netherlands are one picture in grey). Pixels come from a small
// PNG that rsvg-convert renders (8-bit RGBA, not interlaced), decoded here with zlib.
import { inflateSync } from 'node:zlib';

// The pixels of an 8-bit RGB or RGBA PNG as { width, height, data }, four bytes a pixel.
export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 4;
  const idat = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || ![2, 6].includes(body[9]) || body[12] !== 0) throw new Error('not an 8-bit RGB(A) PNG');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y += 1) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x += 1) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = left;
      else if (filter === 2) predictor = up;
      else if (filter === 3) predictor = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        predictor = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rows[y * stride + x] = (value + predictor) & 0xff;
    }
  }
  const data = Buffer.alloc(width * height * 4, 255);
  for (let i = 0; i < width * height; i += 1) rows.copy(data, 4 * i, channels * i, channels * i + channels);
  return { width, height, data };
}

// Luma as a grey rendering weighs the channels (ITU-R BT.601), 0 to 255.
export const luma = (r, g, b) => 0.299 * r + 0.587 * g + 0.114 * b;

export function greyPixels({ data }) {
  const grey = new Float64Array(data.length / 4);
  for (let i = 0; i < grey.length; i += 1) grey[i] = luma(data[4 * i], data[4 * i + 1], data[4 * i + 2]);
  return grey;
}

// The smallest grey difference between two colours that each cover at least `share` of the
// flag (colours taken to 16 levels a channel, so that anti-aliased edges do not count). On a
// flag that is one field with a small emblem (Morocco, Japan), the emblem is one of the colours:
// its mean grey difference from the field.
export function weakestContrast({ data }, share = 0.03) {
  const counts = new Map();
  const total = data.length / 4;
  const keyOf = (i) => ((data[4 * i] >> 4) << 8) | ((data[4 * i + 1] >> 4) << 4) | (data[4 * i + 2] >> 4);
  const greyOf = (key) => luma(((key >> 8) & 15) * 17, ((key >> 4) & 15) * 17, (key & 15) * 17);
  for (let i = 0; i < total; i += 1) counts.set(keyOf(i), (counts.get(keyOf(i)) || 0) + 1);
  const colours = [...counts].filter(([, n]) => n >= share * total).sort((a, b) => b[1] - a[1]);
  const greys = colours.map(([key]) => greyOf(key));
  if (colours.length === 1) {
    const field = colours[0][0];
    let sum = 0;
    let rest = 0;
    for (let i = 0; i < total; i += 1) {
      if (keyOf(i) === field) continue;
      sum += Math.abs(luma(data[4 * i], data[4 * i + 1], data[4 * i + 2]) - greys[0]);
      rest += 1;
    }
    return rest === 0 ? 0 : sum / rest;
  }
  let weakest = 255;
  for (let i = 0; i < greys.length; i += 1) {
    for (let j = 0; j < i; j += 1) weakest = Math.min(weakest, Math.abs(greys[i] - greys[j]));
  }
  return weakest;
}

// The mean grey difference of two flags of one size, 0 (one picture) to 255.
export function greyDistance(first, second) {
  if (first.length !== second.length) throw new Error('flags of different sizes');
  let sum = 0;
  for (let i = 0; i < first.length; i += 1) sum += Math.abs(first[i] - second[i]);
  return sum / first.length;
}

// A flag passes when every two of its colours differ by this much in grey...
export const MIN_CONTRAST = 13;
// ...and no flag of the set comes this close to it.
export const MIN_DISTANCE = 12;

// The flags of `flags` ({ code, pixels }) that fail in grey, each with the reason.
export function greyFailures(flags) {
  const failures = [];
  const greys = flags.map((f) => greyPixels(f.pixels));
  flags.forEach((flag, i) => {
    const contrast = weakestContrast(flag.pixels);
    if (contrast < MIN_CONTRAST) {
      failures.push(`${flag.code}: two of its colours differ by ${contrast.toFixed(1)} in grey, at least ${MIN_CONTRAST} are needed`);
    }
    for (let j = 0; j < i; j += 1) {
      const distance = greyDistance(greys[i], greys[j]);
      if (distance < MIN_DISTANCE) {
        failures.push(`${flag.code}: looks like ${flags[j].code} in grey (${distance.toFixed(1)} apart, at least ${MIN_DISTANCE})`);
      }
    }
  });
  return failures;
}
