// Plays Carrom through a desktop host's control commands, as a person would: it looks at the screen, drags the slider,
// and pulls the striker back. It sees the board from its own side, with y running up.
import { setTimeout as sleep } from 'node:timers/promises';

import { BASELINE, BASELINE_REACH, COIN_RADIUS, POCKET, STRIKER_RADIUS } from './board.js';

const SURFACE = 7.6; // world units across the board's picture
const TOUCHING = COIN_RADIUS + STRIKER_RADIUS;
const UNSTEADINESS = 0.1; // radians; with a steady hand it clears the board in one visit
const POCKETS = [[-POCKET, POCKET], [POCKET, POCKET], [POCKET, -POCKET], [-POCKET, -POCKET]];

const minus = (a, b) => [a[0] - b[0], a[1] - b[1]];
const along = (from, heading, distance) => [from[0] + heading[0] * distance, from[1] + heading[1] * distance];
const dot = (a, b) => a[0] * b[0] + a[1] * b[1];
const apart = (a, b) => Math.hypot(...minus(a, b));
const heading = (from, to) => minus(to, from).map((part) => part / apart(from, to));
const middle = ({ rect: [x, y, width, height] }) => [x + width / 2, y + height / 2];

function isInTheWay(place, from, to, clearance) {
  const ahead = Math.min(Math.max(dot(minus(place, from), heading(from, to)), 0), apart(from, to));
  return apart(place, along(from, heading(from, to), ahead)) < clearance;
}

// Sending `target` to `pocket` from `from`: the straighter, shorter and freer, the better.
function consider(from, target, pocket, pieces) {
  const contact = along(target.place, heading(pocket, target.place), TOUCHING);
  const fullness = dot(heading(from, contact), heading(target.place, pocket));
  const obstacles = pieces.filter(
    (other) =>
      other !== target &&
      (isInTheWay(other.place, from, contact, TOUCHING) || isInTheWay(other.place, target.place, pocket, 2 * COIN_RADIUS)),
  );
  const way = apart(from, contact) + apart(target.place, pocket);
  const merit = fullness - way / 30 - obstacles.length + (target.color === 'red' ? 0.2 : 0);
  if (fullness < 0.25 || obstacles.length > 0) return { from, toward: target.place, pull: 2.8, merit: merit - 1 - Math.random() };
  return { from, toward: contact, pull: Math.min(2.8, 0.6 + (0.14 * way) / fullness), merit };
}

export function chooseShot(pieces, color) {
  const men = pieces.filter((piece) => piece.color === color);
  const queen = pieces.filter((piece) => piece.color === 'red');
  const targets = men.length === 1 && queen.length > 0 ? queen : [...men, ...queen];
  return Array.from({ length: 41 }, (_, i) => [(i / 20 - 1) * BASELINE_REACH, -BASELINE])
    .filter((from) => pieces.every((piece) => apart(piece.place, from) > TOUCHING + 0.02))
    .flatMap((from) => targets.flatMap((target) => POCKETS.map((pocket) => consider(from, target, pocket, pieces))))
    .sort((a, b) => b.merit - a.merit)[0];
}

async function takeTurn(ask, nodes) {
  const named = (id) => nodes.find((node) => node.id === id);
  const centre = middle(named('surface'));
  const scale = named('surface').rect[2] / SURFACE;
  const toPixel = ([x, y]) => [centre[0] + x * scale, centre[1] - y * scale];
  const toBoard = ([x, y]) => [(x - centre[0]) / scale, (centre[1] - y) / scale];
  const pieces = nodes
    .filter((node) => ['white', 'black', 'red'].includes(node.id))
    .map((node) => ({ color: node.id, place: toBoard(middle(node)) }));
  const shot = chooseShot(pieces, named('coinCollecttxt').text.startsWith('<sprite=0>') ? 'white' : 'black');
  if (!shot) return;

  const handle = middle(named('handle'));
  await ask({ do: 'drag', points: [handle, [toPixel(shot.from)[0], handle[1]]], ms: 400 });
  await sleep(900);
  const angle = Math.atan2(...heading(shot.from, shot.toward)) + (Math.random() - 0.5) * UNSTEADINESS;
  const finger = along(shot.from, [Math.sin(angle), Math.cos(angle)], -Math.max(shot.pull, 0.8));
  await ask({ do: 'drag', points: [toPixel(shot.from), toPixel(finger)], ms: 400 });
}

// `ask` sends one command and gives its answer. This goes on for as long as the host answers.
export async function drive(ask) {
  for (;;) {
    await sleep(700);
    const { nodes } = await ask({ do: 'nodes' });
    if (nodes.some((node) => node.id === 'slider' && node.tappable)) await takeTurn(ask, nodes);
  }
}
