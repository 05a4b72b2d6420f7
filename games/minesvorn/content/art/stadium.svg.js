// A ground at night, seen from the pavilion.
import { linear, radial, random, sheet, sprite, times } from '#content/svg';

const WIDTH = 1440;
const HEIGHT = 2400;
const SHIRTS = ['#6f9bff', '#ffb36b', '#ffffff', '#ff7d8e', '#ffe08a'];

function crowd() {
  const next = random(6);
  return times(2200, () => {
    const x = next() * WIDTH;
    const y = 590 + next() * 330 - ((x - WIDTH / 2) / 60) ** 2;
    return `<circle cx="${x.toFixed()}" cy="${y.toFixed()}" r="4" fill="${SHIRTS[Math.floor(next() * SHIRTS.length)]}" opacity=".3"/>`;
  });
}

const floodlight = (x, degrees) => `<path d="M${x} 440V600" stroke="#0b1636" stroke-width="14"/>
  <circle cx="${x}" cy="420" r="380" fill="url(#glare)"/>
  <g transform="translate(${x} 420) rotate(${degrees})"><rect x="-68" y="-42" width="136" height="84" rx="10" fill="#23376e"/>
  ${times(12, (i) => `<circle cx="${(i % 4) * 31 - 46}" cy="${Math.floor(i / 4) * 26 - 26}" r="11" fill="#f2f8ff"/>`)}</g>`;

const tier = (y) => `M0 ${y - 144}Q720 ${y + 144} 1440 ${y - 144}`;

export default () =>
  sheet(
    [
      linear('sky', ['#040a24', '#12307a']),
      linear('turf', ['#12703f', '#0a4a2e', '#04241b']),
      radial('glare', [[0, '#cfe4ff', 0.55], [0.35, '#7fb0ff', 0.16], [1, '#7fb0ff', 0]]),
    ],
    sprite('night', WIDTH, HEIGHT, [
      `<rect width="${WIDTH}" height="900" fill="url(#sky)"/>`,
      floodlight(250, 12), floodlight(1190, -12),
      `<path d="${tier(570)}V1100H0Z" fill="#0a1740"/>`, crowd(),
      times(3, (i) => `<path d="${tier(570 + i * 120)}" fill="none" stroke="#1d3577" stroke-width="12"/>`),
      `<path d="${tier(930)}V${HEIGHT}H0Z" fill="url(#turf)"/>`,
      times(5, (i) => `<path d="${tier(1060 + i * 300)}" fill="none" stroke="#fff" opacity=".035" stroke-width="140"/>`),
      `<path d="${tier(930)}" fill="none" stroke="#2a55b8" stroke-width="24"/>`,
    ], { 'data-scale': 0.5 }),
  );
