// Portraits assembled from shared features. The head is centred on x = 96, and the eyes are at y = 92.
import { join, radial, shade, sheet, sprite } from '#content/svg';

const fill = (d, color, more = '') => `<path d="${d}" fill="${color}" ${more}/>`;
const line = (d, color, width, more = '') =>
  `<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round" ${more}/>`;
const disc = (x, y, r, color, more = '') => `<circle cx="${x}" cy="${y}" r="${r}" fill="${color}" ${more}/>`;
const both = (shape) => `${shape}<g transform="matrix(-1 0 0 1 192 0)">${shape}</g>`;
const sheen = (d, color) => line(d, shade(color, 0.22), 3.5);
const kGold = '#ffc933';
const kHead = 'M55 80C55 28 137 28 137 80V96C137 124 116 140 96 140S55 124 55 96Z';
const kShoulders = 'M22 196C22 160 52 150 78 146H114C140 150 170 160 170 196Z';

const parted = (c) => fill('M52 94C42 46 72 27 96 28C120 27 150 46 140 94C132 74 108 70 96 50C84 70 60 74 52 94Z', c) + sheen('M64 58Q70 44 84 39', c);
const curls = (points, r, c) => join(points.map(([x, y]) => disc(x, y, r, c)));

// Each gives what is drawn [behind the body, over the head].
const kHair = {
  quiff: (c) => ['', fill('M54 92C44 66 48 46 62 40C66 20 104 16 132 22Q130 30 126 34C146 42 146 70 138 92L131 68C112 70 84 66 70 56C62 64 60 76 54 92Z', c) + sheen('M74 40Q90 28 114 29', c)],
  long: (c) => [fill('M48 80C44 16 148 16 144 80C144 112 160 140 150 168H42C32 140 48 112 48 80Z', shade(c, -0.15)), parted(c)],
  turban: (c) => ['', fill('M51 94C34 54 58 16 96 13C134 16 158 54 141 94C128 78 108 70 96 56C84 70 64 78 51 94Z', c) +
    line('M96 56C106 42 118 32 128 26M107 66C118 54 130 46 139 41M121 76Q133 66 144 60M96 56Q80 38 62 30M85 66Q68 52 52 46M71 76Q60 68 48 63', shade(c, -0.22), 2.5)],
  bun: (c) => [disc(96, 28, 20, c) + line('M79 31Q96 20 113 31', '#ff7a9c', 5), parted(c)],
  afro: (c) => [curls([[52, 88], [44, 64], [56, 42], [80, 30], [112, 30], [136, 42], [148, 64], [140, 88], [96, 28]], 21, c),
    curls([[60, 62], [72, 52], [88, 48], [104, 48], [120, 52], [132, 62]], 13, c)],
  hijab: (c) => [fill('M42 88C38 8 154 8 150 88C150 124 142 140 152 164Q96 200 40 164C50 140 42 124 42 88Z', c),
    fill('M42 88C38 8 154 8 150 88C150 124 142 140 150 162Q96 198 42 162C50 140 42 124 42 88ZM96 52C72 56 58 72 58 96C58 122 78 139 96 139S134 122 134 96C134 72 120 56 96 52Z', c, 'fill-rule="evenodd"') +
    line('M56 134Q84 164 138 136M56 154Q92 178 136 154M54 72Q66 44 96 40Q126 44 138 72', shade(c, -0.2), 3)],
  cap: (c, p) => ['', fill('M53 66H139L138 94L130 74H62L54 94Z', c) + fill('M52 68C48 12 144 12 140 68Z', p.hat) +
    fill('M46 72Q52 54 96 54T146 72Q96 62 46 72Z', shade(p.hat, -0.3), `stroke="${shade(p.hat, -0.3)}" stroke-width="5" stroke-linejoin="round"`) + disc(96, 40, 7, '#fff')],
  bob: (c) => [fill('M44 84C38 12 154 12 148 84Q156 136 128 138H64Q36 136 44 84Z', shade(c, -0.18)),
    fill('M51 104C36 44 70 27 96 28S156 44 141 104Q132 86 128 62C110 74 80 74 62 72Q56 88 51 104Z', c) + sheen('M62 56Q72 40 92 38', c)],
  receding: (c) => ['', both(fill('M54 94Q44 62 64 48Q64 64 60 74Z', c)) + fill('M58 58C58 22 134 22 134 58Q118 42 96 50Q74 42 58 58Z', c)],
  braid: (c) => [fill('M50 80C46 20 146 20 142 80Q144 120 128 132H64Q48 120 50 80Z', c),
    parted(c) + curls([[134, 126], [138, 141], [135, 156], [138, 170]], 11, c) + line('M128 132l13 3M131 148l12 2M130 163l13 3', shade(c, 0.2), 2) +
    curls([[52, 56], [60, 50], [58, 64], [49, 65], [64, 58]], 5.5, '#fff') + disc(57, 58, 4, kGold)],
  crop: (c) => ['', fill('M54 90C44 44 66 29 96 29S148 44 138 90L130 62Q96 52 62 62Z', c) + curls([[68, 42], [80, 34], [96, 31], [112, 34], [124, 42]], 10, c)],
  bunches: (c) => [both(disc(46, 48, 22, c) + line('M50 62Q54 46 68 42', kGold, 6)),
    fill('M52 94C42 46 70 30 96 30S150 46 140 94Q134 72 122 62Q114 72 100 70L96 60L90 70Q78 72 70 62Q58 72 52 94Z', c) + sheen('M72 46Q82 39 94 39', c)],
};

const moustache = (c) => both(fill('M96 108C88 103 80 110 73 113C80 119 92 116 96 113Z', c));
const kExtras = {
  beard: (p) => fill('M55 92Q60 112 74 112Q96 102 118 112Q132 112 137 92C142 132 118 152 96 152S50 132 55 92Z', p.beard ?? p.color) +
    fill('M83 117Q96 121 109 117Q106 128 96 128T83 117Z', '#fff'),
  moustache: (p) => moustache(p.color),
  glasses: () => both(disc(78, 92, 13.5, '#fff', 'fill-opacity=".18" stroke="#33294a" stroke-width="3"') + line('M64 89L55 86M91 90Q94 88 96 88', '#33294a', 3)),
  shades: () => both(fill('M62 83H92Q93 104 77 104Q62 104 62 83Z', '#221d38') + line('M55 85L62 84H96', '#221d38', 4) + line('M69 94L76 88', '#8e9bd6', 2.5)),
  earrings: () => both(disc(53, 111, 6, 'none', `stroke="${kGold}" stroke-width="3"`)),
  bindi: () => disc(96, 76, 3, '#d81e45'),
  lashes: () => both(line('M74 88L69 85', '#2a1a18', 2.2)),
};

const kClothes = {
  tee: (p) => line('M77 147Q96 174 115 147', shade(p.top, -0.22), 5),
  collar: () => both(fill('M80 141L96 163L82 173L70 149Z', '#fff')) + disc(96, 176, 2.2, '#fff'),
  sari: () => fill('M120 146L148 156L100 196H52Z', kGold) + line('M132 152L78 196', '#e0572b', 4),
  hoodie: (p) => line('M70 146Q72 166 96 168Q120 166 122 146', shade(p.top, -0.22), 11) + both(line('M86 172V186', '#fff', 3)),
};

const kPeople = [
  { back: '#38b6ff', skin: '#e3a574', hair: 'quiff', color: '#2a1d1f', top: '#ff6b4a', clothes: 'hoodie', extras: [] },
  { back: '#ffb340', skin: '#dc9a68', hair: 'long', color: '#2d1a22', top: '#d6246e', clothes: 'sari', extras: ['bindi', 'earrings', 'lashes'] },
  { back: '#3ed0a5', skin: '#d69561', hair: 'turban', color: '#ff8a1f', beard: '#2a1d1f', top: '#27408f', clothes: 'collar', extras: ['beard'] },
  { back: '#b48cff', skin: '#f4c49c', hair: 'bun', color: '#5a2f1e', top: '#13a89e', clothes: 'tee', extras: ['glasses', 'lashes'] },
  { back: '#ffd84d', skin: '#96603c', hair: 'afro', color: '#241617', top: '#7a4be8', clothes: 'tee', extras: ['earrings', 'lashes'] },
  { back: '#ff8fb0', skin: '#e8b088', hair: 'hijab', color: '#1c8fa6', top: '#174d73', clothes: 'tee', extras: ['lashes'] },
  { back: '#8fdc5a', skin: '#bf7d4e', hair: 'cap', color: '#241a1a', hat: '#2563eb', top: '#2f8cff', clothes: 'collar', extras: [] },
  { back: '#5ad7e8', skin: '#fbd3b4', hair: 'bob', color: '#c9502a', top: '#ffc233', clothes: 'hoodie', extras: ['lashes'] },
  { back: '#6f8cff', skin: '#cf9263', hair: 'receding', color: '#e4e6ee', top: '#8f2f45', clothes: 'collar', extras: ['moustache', 'glasses'] },
  { back: '#ff7b6b', skin: '#b5744a', hair: 'braid', color: '#21151c', top: '#0f9160', clothes: 'sari', extras: ['bindi', 'lashes'] },
  { back: '#ff9d3c', skin: '#8a5636', hair: 'crop', color: '#1d1516', top: '#f2f5fb', clothes: 'tee', extras: ['beard', 'shades'] },
  { back: '#e07bf0', skin: '#f3c9a0', hair: 'bunches', color: '#2b2447', top: '#3cc98a', clothes: 'collar', extras: ['lashes'] },
];

function portrait(person) {
  const { skin, top, hair, color, extras } = person;
  const [behind, over] = kHair[hair](color, person);
  const dark = shade(skin, -0.16);
  const brow = ['turban', 'hijab'].includes(hair) ? '#2a1a18' : shade(color, -0.2);
  return join(
    behind,
    fill(kShoulders, top),
    fill('M80 126H112V148Q96 172 80 148Z', dark),
    kClothes[person.clothes](person),
    both(disc(54, 96, 9, shade(skin, -0.07))),
    fill(kHead, skin),
    fill(kHead, 'url(#light)'),
    both(disc(70, 108, 8, '#ff5a5a', 'opacity=".18"') + `<ellipse cx="78" cy="92" rx="5" ry="6.2" fill="#2a1a18"/>` + line('M70 79Q77 74.5 86 78', brow, 3.4)),
    [79.6, 115.6].map((x) => disc(x, 89.6, 1.8, '#fff')),
    line('M91 104Q96 108 101 104', shade(skin, -0.28), 2.8),
    fill('M82 115Q96 118 110 115Q107 129 96 129T82 115Z', '#7c2230') + fill('M84 116Q96 119 108 116L106 121Q96 124 86 121Z', '#fff'),
    over,
    extras.map((name) => kExtras[name](person)),
  );
}

const framed = (id, back, body) =>
  sprite(id, 192, 192, `<g clip-path="url(#round)">${disc(96, 96, 100, back)}${disc(96, 96, 100, 'url(#halo)')}${body}</g>`);

export default () =>
  sheet(
    [
      '<clipPath id="round"><circle cx="96" cy="96" r="95.5"/></clipPath>',
      radial('halo', [[0, '#fff', 0.55], [1, '#fff', 0]], { cy: 0.4, r: 0.55 }),
      radial('light', [[0, '#fff', 0.16], [0.65, '#fff', 0], [0.66, '#803000', 0], [1, '#803000', 0.16]], { cx: 0.44, cy: 0.45, r: 0.62 }),
    ],
    kPeople.map((person, i) => framed(`avatar${i + 1}`, person.back, portrait(person))),
    framed('dummy', '#6577ad', disc(96, 76, 36, '#eef2fc') + fill('M26 196C26 100 166 100 166 196Z', '#eef2fc')),
  );
