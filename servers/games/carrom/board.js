// The board's measures, as the client has them, in world units from the centre.
export const STRIKER = 100;
export const QUEEN = 0;
export const EDGE = 3.3;
export const COIN_RADIUS = 0.19;
export const STRIKER_RADIUS = 0.25;
export const POCKET = 3.02;
export const BASELINE = 2.45;
export const BASELINE_REACH = 2.05;

const PITCH = 2 * COIN_RADIUS + 0.02;

const polar = (radius, degrees) => ({
  positionX: Number((radius * Math.cos((degrees * Math.PI) / 180)).toFixed(3)),
  positionY: Number((radius * Math.sin((degrees * Math.PI) / 180)).toFixed(3)),
});
const ring = (radius, from) => Array.from({ length: 6 }, (_, i) => polar(radius, from + 60 * i));

// The places of the opening rosette, from the middle outwards.
const ROSETTE = [polar(0, 0), ...ring(PITCH, 30), ...ring(PITCH * Math.sqrt(3), 0), ...ring(2 * PITCH, 30)];

// The queen, and up to nine men of each colour.
export function openingCoins(perColor) {
  const colorOf = (cid) => (cid === QUEEN ? 'red' : cid % 2 ? 'white' : 'black');
  return ROSETTE.slice(0, 1 + 2 * perColor).map((place, cid) => ({ ...place, cid, color: colorOf(cid), isPocketed: false }));
}

// The free place nearest to the centre.
export function freePlace(coins) {
  const isFree = ({ positionX, positionY }) =>
    coins.every((coin) => coin.isPocketed || Math.hypot(coin.positionX - positionX, coin.positionY - positionY) >= PITCH - 0.01);
  return [...ROSETTE, ...ring(3 * PITCH, 0), ...ring(4 * PITCH, 30), ...ring(5 * PITCH, 0)].find(isFree);
}
