import { deflateSync } from 'node:zlib';

import { Random } from './random.js';

const SIZE = 128;
const BACKGROUNDS = [[255, 205, 112], [126, 206, 244], [167, 223, 160], [247, 168, 184], [190, 174, 245]];
const SHIRTS = [[214, 69, 65], [38, 103, 190], [22, 140, 110], [108, 62, 168], [44, 54, 74]];
const SKINS = [[244, 200, 160], [226, 170, 122], [198, 136, 90], [160, 104, 66]];
const HAIRS = [[36, 28, 28], [74, 46, 32], [52, 44, 60]];

function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit++) crc = (crc >>> 1) ^ (crc & 1 ? 0xedb88320 : 0);
  }
  return ~crc >>> 0;
}

function word(value) {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32BE(value);
  return bytes;
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type), data]);
  return Buffer.concat([word(data.length), body, word(crc32(body))]);
}

// A portrait as a PNG, always the same for one name: ellipses painted over each other.
export function avatarPng(name) {
  const random = new Random(name);
  const [background, shirt, skin, hair] = [BACKGROUNDS, SHIRTS, SKINS, HAIRS].map((colours) => random.pick(colours));
  const dark = [44, 30, 30];
  const ellipses = [
    random.chance(0.5) ? [64, 64, 37, 46, hair] : [64, 48, 32, 30, hair],
    [64, 134, 48, 36, shirt],
    [64, 94, 11, 14, skin],
    [64, 60, 28, 32, skin],
    [random.pick([56, 72]), 34, 23, 12, hair],
    [64, 75, 11, 8, [255, 255, 255]],
    [64, 70, 14, 6, skin],
    [53, 59, 3, 4, dark],
    [75, 59, 3, 4, dark],
  ];

  const stride = 1 + SIZE * 3; // each row starts with its filter type, 0
  const rows = Buffer.alloc(stride * SIZE);
  for (let y = 0; y < SIZE; y++) {
    for (let x = 0; x < SIZE; x++) {
      let colour = background;
      for (const [cx, cy, rx, ry, paint] of ellipses) {
        const cover = Math.min(1, 0.5 - (Math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * Math.min(rx, ry));
        if (cover > 0) colour = colour.map((channel, i) => channel + (paint[i] - channel) * cover);
      }
      rows.set(colour, y * stride + 1 + x * 3);
    }
  }
  return Buffer.concat([
    Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'),
    chunk('IHDR', Buffer.concat([word(SIZE), word(SIZE), Buffer.from([8, 2, 0, 0, 0])])),
    chunk('IDAT', deflateSync(rows)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
