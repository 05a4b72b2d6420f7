// In a hand only a card's left 70 units show, so the index is large and stays within them.
import { join, linear, polar, radial, sheet, sprite, star, times } from '#content/svg';
import { courtFigure, courtTint, jester } from './court_figures.js';
import { pip, suits } from './suit_shapes.js';

const kRanks = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];
const kPanel = 'x="71" y="84" width="118" height="184" rx="12"';

// Pip positions as [column, row], each from -1 to 1.
const sides = (...rows) => rows.flatMap((row) => [[-1, row], [1, row]]);
const middle = (...rows) => rows.map((row) => [0, row]);
const kLayouts = {
  2: middle(-0.7, 0.7),
  3: middle(-0.92, 0, 0.92),
  4: sides(-0.8, 0.8),
  5: [...sides(-0.9, 0.9), ...middle(0)],
  6: sides(-1, 0, 1),
  7: [...sides(-1, 0, 1), ...middle(-0.5)],
  8: [...sides(-1, 0, 1), ...middle(-0.5, 0.5)],
  9: [...sides(-1, -1 / 3, 1 / 3, 1), ...middle(0)],
  10: [...sides(-1, -1 / 3, 1 / 3, 1), ...middle(-2 / 3, 2 / 3)],
};

const card = (id, ...body) =>
  sprite(id, 200, 280, [
    '<rect x="1" y="1" width="198" height="278" rx="17" fill="url(#stock)" stroke="#a9b0c4" stroke-width="2"/>',
    body,
  ]);

// The font's J hangs below the line and its 10 is too wide, so these two are drawn: centred on x = 0, at size 74.
const kDrawnLetters = {
  J: 'M10-53V-19C10 0-14-1-16-15',
  10: 'M-28-41L-17-49V0M12-48.5C-4-48.5-4-4.5 12-4.5S28-48.5 12-48.5Z',
};

function letter(text, y, size, color) {
  const shape = kDrawnLetters[text]
    ? `<path d="${kDrawnLetters[text]}" fill="none" stroke="${color}" stroke-width="${text === 'J' ? 11 : 9.5}" stroke-linejoin="round"/>`
    : `<text font-family="Noto Sans" font-weight="bold" font-size="74" text-anchor="middle" fill="${color}">${text}</text>`;
  return `<g transform="translate(38 ${y}) scale(${size / 74})">${shape}</g>`;
}

const index = (rank, suit) => letter(rank, 68, 74, suits[suit].color) + pip(suit, 37, 113, 52) + pip(suit, 164, 42, 40);

/** The frame keeps a card's pips apart from those of its index. What it holds is centred on x = 0. */
const panel = (tint, body) => `<rect ${kPanel} fill="${tint}"/>
  <g clip-path="url(#panel)"><g transform="translate(130 84)">${join(body)}</g></g>
  <rect ${kPanel} fill="none" stroke="#dcb04a" stroke-width="2"/>`;
const rays = (y) => `<path d="${star(0, y, 130, 44, 14)}" fill="#fff" opacity=".6"/>`;

function picture(rank, suit) {
  if (rank === 'A') return panel(courtTint(suit), [rays(92), pip(suit, 0, 92, 96)]);
  if (!kLayouts[rank]) return panel(courtTint(suit), [rays(70), courtFigure(rank, suit)]);
  const size = rank <= 3 ? 46 : rank <= 6 ? 42 : rank <= 8 ? 36 : 33;
  const reach = 83 - size / 2;
  return panel('#fffaf0', kLayouts[rank].map(([column, row]) => pip(suit, column * (size < 40 ? 32 : 28), 92 + row * reach, size, { flipped: row > 0 })));
}

const kJokerColor = '#7a2fd0';
const joker = card(
  'joker',
  times(5, (i) => letter('JOKER'[i], 54 + i * 50, 52, kJokerColor)),
  panel('#efe4ff', [rays(70), jester]),
  `<path d="${star(164, 44, 22, 10)}" fill="${kJokerColor}"/>`,
);

const back = card('back', `<rect x="10" y="10" width="180" height="260" rx="10" fill="url(#wine)"/>
  <rect x="19" y="19" width="162" height="242" rx="6" fill="url(#lattice)" stroke="#f5cd6b" stroke-width="2.5"/>
  <path d="M100 62L162 140L100 218L38 140Z" fill="#7d0f2b" stroke="#f5cd6b" stroke-width="3" stroke-linejoin="round"/>
  <path d="M100 75L151 140L100 205L49 140Z" fill="none" stroke="#f5cd6b"/>
  ${times(8, (i) => `<path d="M100 132Q88 118 100 ${i % 2 ? 110 : 104}Q112 118 100 132Z" fill="url(#gilt)" transform="rotate(${i * 45} 100 140)"/>`)}
  <circle cx="100" cy="140" r="6" fill="#fff3cf"/>
  ${times(2, (i) => `<path d="${star(...polar(100, 140, 48, i * 180), 7, 2.5, 4)}" fill="#f5cd6b"/>`)}`);

export default () =>
  sheet(
    [
      linear('stock', ['#fff', '#fff', '#f1f1ee'], { x2: 0.5 }),
      linear('gilt', ['#ffe9a6', '#e8ac35']),
      radial('wine', ['#d42a4c', '#921233'], { r: 0.7 }),
      `<clipPath id="panel"><rect ${kPanel}/></clipPath>`,
      `<pattern id="lattice" x="100" y="140" width="20" height="26" patternUnits="userSpaceOnUse">
        <path d="M10 0L20 13L10 26L0 13Z" fill="none" stroke="#ffd9a0" stroke-opacity=".45" stroke-width="1.2"/>
        <circle cx="10" cy="13" r="1.8" fill="#ffd9a0" opacity=".6"/></pattern>`,
    ],
    Object.keys(suits).map((suit) => kRanks.map((rank) => card(`${rank}_${suit}`, index(rank, suit), picture(rank, suit)))),
    joker,
    back,
  );
