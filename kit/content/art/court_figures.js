// Half-length figures for the picture cards. Each is centred on x = 0 and stands in 120x184 units.
import { shade, star, times } from '#content/svg';
import { pip } from './suit_shapes.js';

const kInk = '#33223a';
const kGold = '#ffc42e';
const kSkin = '#fcd7b0';
const kLooks = {
  spades: { robe: '#27439b', inner: '#d9283c', hair: '#4a3540', elder: '#e8eaf2' },
  hearts: { robe: '#d9283c', inner: '#27439b', hair: '#e39a2b', elder: '#f4e6cf' },
  diamonds: { robe: '#ec6a1c', inner: '#8a2a86', hair: '#a8431f', elder: '#b5602c' },
  clubs: { robe: '#128263', inner: '#d9283c', hair: '#6b3f22', elder: '#7a5238' },
};

const shape = (d, color) => `<path d="${d}" fill="${color}"/>`;
const line = (d, color = kInk, width = 1.5) => `<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}"/>`;
const bead = (x, y, r, color) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${color}"/>`;
const flat = (body) => `<g stroke="none">${body}</g>`;
const both = (body) => `${body}<g transform="scale(-1 1)">${body}</g>`;
const inked = (body) => `<g stroke="${kInk}" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round">${body}</g>`;

const face = shape('M-21 50H21V72C21 90 10 98 0 98S-21 90-21 72Z', kSkin) +
  both(flat(bead(9, 69, 2.6, kInk) + bead(14, 79, 4.2, '#f9b09a')) + line('M4.5 63Q9 60 14.5 63')) + line('M-2.5 78Q0 80.5 2.5 78', '#b9764e');
const neck = shape('M-9 90V110Q0 122 9 110V90Z', shade(kSkin, -0.08));
const robe = (look) => shape('M-62 190V146Q-56 114-14 106H14Q56 114 62 146V190Z', look.robe) +
  shape('M-20 108H20L15 190H-15Z', look.inner) +
  both(line('M21 112L16 190', kGold, 4) + flat(times(3, (i) => shape(star(38 + (i % 2) * 10, 146 + i * 15, 5, 2, 4), kGold))));
const emblem = (suit, y) => bead(0, y, 14, kGold) + flat(bead(0, y, 11, '#fff') + pip(suit, 0, y, 15));
const hand = (x, y) => `<rect x="${x - 8}" y="${y}" width="16" height="17" rx="6" fill="${kSkin}"/>` + line(`M${x - 7} ${y + 6}h8M${x - 7} ${y + 11}h8`, '#b9764e', 1);

const king = (suit, look) =>
  both(shape('M18 48Q34 58 30 76Q38 92 24 98H12Z', look.elder)) + robe(look) +
  both(shape('M8 102Q44 104 56 126Q36 146 4 128Z', '#fff') + flat([[24, 116], [36, 126], [42, 118], [22, 128]].map(([x, y]) => shape(`M${x} ${y - 3}l2 5h-4Z`, kInk)).join(''))) +
  face + shape('M-22 72Q-18 86 0 83Q18 86 22 72Q28 108 0 126Q-28 108-22 72Z', look.elder) + line('M-4 93Q0 96 4 93', '#b0303c', 2.4) +
  line('M-9 101Q-8 109-5 113M9 101Q8 109 5 113M0 103V117', shade(look.elder, -0.3), 1) + both(shape('M0 82Q9 79 18 89Q6 93 0 87Z', look.elder)) +
  shape('M-22 42C-26 12 26 12 22 42Z', look.inner) + shape('M-24 50L-32 22L-14 36L0 14L14 36L32 22L24 50Z', kGold) +
  shape('M-25 46H25V55H-25Z', shade(kGold, -0.12)) + both(bead(32, 20, 3.5, '#fff') + bead(15, 50.5, 2.4, '#fff')) + bead(0, 12, 4, '#fff') + bead(0, 37, 4, look.robe) +
  emblem(suit, 153) + shape('M42 142V62L47 50L52 62V142Z', '#e4ebf7') + line('M47 62V140', '#9fadca', 1) + shape('M34 140H60V147H34Z', kGold) + bead(47, 168, 4.5, kGold) + hand(47, 147);

const queen = (suit, look) =>
  shape('M-24 48C-40 66-28 84-38 102Q-42 122-20 122H20Q42 122 38 102C28 84 40 66 24 48Z', look.hair) + robe(look) +
  shape('M-8 92V104L-26 110Q0 150 26 110L8 104V92Z', kSkin) + line('M-27 111Q0 150 27 111', '#fff', 5) +
  times(5, (i) => bead((i - 2) * 5.4, 115 - (i - 2) ** 2 * 1.7, 2.5, '#fff')) + face +
  both(shape('M0 48Q6 62 23 70Q28 52 20 44H0Z', look.hair) + bead(22, 84, 3, kGold) + line('M11 68L14.5 66')) +
  flat(shape('M-6 87Q-3 84 0 85.5Q3 84 6 87Q0 94-6 87Z', '#d9283c')) +
  shape('M-22 49L-28 28L-17 36L-12 22L-6 33L0 15L6 33L12 22L17 36L28 28L22 49Q0 42-22 49Z', kGold) +
  both(bead(28, 26, 3, '#fff') + bead(12, 21, 2.6, '#fff')) + bead(0, 13, 3.6, '#fff') + bead(0, 38, 3.4, look.inner) + emblem(suit, 156) +
  line('M46 168V104', '#1c7a3f', 3) + shape('M46 134Q46 120 57 119Q57 131 46 134Z', '#35ad5c') +
  times(5, (i) => `<g transform="rotate(${i * 72} 46 98)">${bead(46, 91, 6, '#ff6f8e')}</g>`) + bead(46, 98, 4, kGold) + hand(46, 146);

const jack = (suit, look) =>
  both(shape('M16 48Q32 54 28 76Q34 92 18 92Z', look.hair)) + robe(look) + neck +
  both(shape('M0 116L11 101L28 110L16 127Z', '#fff')) + face + line('M-6 86Q0 92 6 86', '#b0303c', 2) +
  shape('M-23 66Q-24 50-18 46H20Q24 54 23 66Q16 60 14 54Q0 62-15 56Z', look.hair) +
  shape('M-8 40C-14 18-30 10-46 12C-44 30-30 42-8 44Z', '#fff') + line('M-12 40Q-24 24-39 17', '#9fadca', 1) +
  shape('M-25 47C-34 24 14 16 32 30Q40 42 24 48Z', look.robe) + shape('M-25 44Q0 38 25 44V53Q0 47-25 53Z', kGold) + bead(-13, 46, 4, look.inner) +
  emblem(suit, 153) + shape('M45 190V64H50V190Z', '#a8622d') + shape('M47.5 36Q60 58 47.5 70Q35 58 47.5 36Z', '#e4ebf7') + shape('M41 69H54V74H41Z', kGold) + hand(47, 146);

const kFigures = { K: king, Q: queen, J: jack };

export const courtFigure = (rank, suit) => inked(kFigures[rank](suit, kLooks[suit]));
export const courtTint = (suit) => shade(kLooks[suit].robe, 0.86);

export const jester = inked(
  robe({ robe: '#7a3fd6', inner: '#d9283c' }) + neck +
  shape('M-12 102L-46 124L-24 124L-24 146L-8 130L0 152L8 130L24 146L24 124L46 124L12 102Q0 112-12 102Z', '#fff') +
  both(bead(46, 125, 4, kGold) + bead(24, 147, 4, kGold)) + bead(0, 154, 4, kGold) + face +
  shape('M-11 84Q0 88 11 84Q8 94 0 94T-11 84Z', '#fff') + bead(0, 77, 4, '#e8394a') +
  shape('M-14 48C-14 26-6 14 12 10Q8 28 14 48Z', kGold) + shape('M0 50C-8 18-48 14-51 54Q-36 38-23 56Z', '#d9283c') +
  shape('M0 50C8 18 48 14 51 54Q36 38 23 56Z', '#7a3fd6') + shape('M-24 49Q0 41 24 49V58Q0 50-24 58Z', '#19a578') +
  both(bead(51, 58, 5, kGold)) + bead(14, 11, 4.5, '#d9283c'),
);
