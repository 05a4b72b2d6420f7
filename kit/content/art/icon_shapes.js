// Line icons on a 24-unit grid, drawn in the current colour.
import { polar, star, times } from '#content/svg';

const line = (d, width = 2.3) => `<path d="${d}" stroke-width="${width}"/>`;
const bold = (d) => line(d, 3.1);
const solid = (d, edge = 1.6) => `<path d="${d}" fill="currentColor" fill-rule="evenodd" stroke-width="${edge}"/>`;
const cutOut = (d) => solid(d, 0);
const round = (x, y, r) => `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0Z`;
const box = (x, y, w, h, r) =>
  `M${x + r} ${y}H${x + w - r}a${r} ${r} 0 0 1 ${r} ${r}V${y + h - r}a${r} ${r} 0 0 1 ${-r} ${r}` +
  `H${x + r}a${r} ${r} 0 0 1 ${-r} ${-r}V${y + r}a${r} ${r} 0 0 1 ${r} ${-r}Z`;
const dot = (x, y, r = 1.4) => cutOut(round(x, y, r));
const turned = (degrees, shape) => `<g transform="rotate(${degrees} 12 12)">${shape}</g>`;
const struckOut = (shape) => `<mask id="gap"><rect width="24" height="24" fill="#fff" stroke="none"/>
  <path d="M3 3L21 21" stroke="#000" stroke-width="5"/></mask><g mask="url(#gap)">${shape}</g>${line('M3.5 3.5L20.5 20.5', 2.1)}`;

const dial = line(round(12, 12, 9.4), 2.1);
const arrow = bold('M12 20V4.5M5 11.2L12 4.2L19 11.2');
const horn = solid('M2.8 9.4H6.4L11.4 5V19L6.4 14.6H2.8Z');
const phone = line(box(7.7, 3.5, 8.6, 17, 2), 2.1) + line('M4.4 8V16M19.6 8V16M1.6 10.4V13.6M22.4 10.4V13.6', 1.7);
const wifi = line('M2.3 8.8Q12 .6 21.7 8.8M5.6 12.6Q12 7 18.4 12.6M8.9 16.1Q12 13.4 15.1 16.1', 2.4) + dot(12, 19.6, 1.8);
const mic = cutOut(box(8.6, 2, 6.8, 12.6, 3.4)) + line('M5.4 11.2a6.6 6.6 0 0 0 13.2 0M12 18V21.4M8.6 21.4H15.4', 2);
const headset = line('M3.6 15V12a8.4 8.4 0 0 1 16.8 0V15') + cutOut(box(2.45, 13, 6, 8.2, 2.4) + box(15.55, 13, 6, 8.2, 2.4));
const teeth = times(8, (i) => [[7.4, -16], [10, -9], [10, 9], [7.4, 16]].map(([r, a]) => polar(12, 12, r, i * 45 + a)).join(' '));

export const icons = {
  back: bold('M15.5 4L7.5 12L15.5 20'),
  close: bold('M5.5 5.5L18.5 18.5M18.5 5.5L5.5 18.5'),
  check: bold('M4 12.8L9.5 18.2L20 6.4'),
  menu: line('M4 5.8H20M4 12H20M4 18.2H20', 2.8),
  settings: solid(`M${teeth}Z${round(12, 12, 4)}`, 1.3),
  sound_on: horn + line('M15.2 8.8Q17.6 12 15.2 15.2M18.3 5.6Q23.6 12 18.3 18.4', 2.1),
  sound_off: horn + line('M15.8 9.2L21.4 14.8M21.4 9.2L15.8 14.8', 2.1),
  music: line('M9 18V6M19.5 16V4', 2) + solid('M9 5.4L19.5 3V6.4L9 8.8Z', 2) + dot(6.6, 18.2, 3.4) + dot(17.1, 16.2, 3.4),
  vibrate: phone,
  vibrate_off: struckOut(phone),
  chat: cutOut('M6 3H18Q22 3 22 7V13.5Q22 17.5 18 17.5H12L7.2 21.6Q6 22.3 6 21V17.5Q2 17.5 2 13.5V7Q2 3 6 3Z' +
    times(3, (i) => round(7.3 + i * 4.7, 10.3, 1.45))),
  emoji: dial + dot(8.7, 9.6, 1.5) + dot(15.3, 9.6, 1.5) + line('M7.8 14.2Q12 19 16.2 14.2', 2),
  send: solid('M3.6 3.8L21.4 12L3.6 20.2L5.8 13.5L13.6 12L5.8 10.5Z', 1.4),
  exit: line('M10.5 3.5H6Q3.8 3.5 3.8 5.7V18.3Q3.8 20.5 6 20.5H10.5M10 12H21M16.6 7.4L21.2 12L16.6 16.6', 2.5),
  info: dial + dot(12, 7.5, 1.5) + line('M12 11.4V17', 2.5),
  help: dial + dot(12, 17.2) + line('M9 9.4C9 5.8 15.1 5.8 15.1 9.4C15.1 11.6 12 11.5 12 13.8', 2.1),
  plus: bold('M12 4.5V19.5M4.5 12H19.5'),
  minus: bold('M4.5 12H19.5'),
  wallet: cutOut('M5 6.6H19Q21.4 6.6 21.4 9V10.6H17a3.4 3.4 0 0 0 0 6.8H21.4V18.6Q21.4 21 19 21H5Q2 21 2 18V9.6Q2 6.6 5 6.6Z') +
    cutOut(box(14.8, 11.8, 7.8, 4.4, 2.2) + round(17.2, 14, 1)) + cutOut('M5 5.5L16 2.4Q18.4 2 18.6 5.5Z'),
  wifi,
  wifi_off: struckOut(wifi),
  signal: cutOut(times(4, (i) => box(2.2 + i * 5.2, 16 - i * 4.3, 3.9, 5 + i * 4.3, 1.2))),
  clock: dial + line('M12 6.6V12.2L15.8 14.5', 2.2),
  history: line('M3.8 8.6A9 9 0 1 1 3.6 14.6M3 3.8V9H8.2M12.3 7.4V12.4L15.6 14.4', 2.2),
  players: dot(9, 7.6, 4) + solid('M2.2 19.8C2.2 12.2 15.8 12.2 15.8 19.8Z') + dot(17.4, 8.8, 3) +
    cutOut('M15.6 13.5C20 12.4 23 15.4 23 19.4Q23 20.6 22 20.6H18.2Q18.6 16 15.6 13.5Z'),
  user: dot(12, 7.2, 4.6) + solid('M4.2 20.6C4.2 12.2 19.8 12.2 19.8 20.6Z'),
  warning: cutOut('M10 3.6Q12 .8 14 3.6L22.6 18.4Q23.8 21.2 20.8 21.2H3.2Q.2 21.2 1.4 18.4Z' + box(10.75, 7.4, 2.5, 7.2, 1.25) + round(12, 17.5, 1.45)),
  report: line('M5 3V21.4') + solid('M5 4.2C10 1.4 13.5 7 20 4.2V14C13.5 16.8 10 11.2 5 14Z'),
  copy: cutOut(box(8, 7.4, 13, 14.4, 2.6)) + line('M4.2 16V6Q4.2 3.4 6.8 3.4H15.6'),
  mic_on: mic,
  mic_off: struckOut(mic),
  speaker_on: headset,
  speaker_off: struckOut(headset),
  home: solid('M12 3L21.6 11.4H19V20.4H14.8V14.2H9.2V20.4H5V11.4H2.4Z'),
  play: solid('M7.4 4.6L19.8 12L7.4 19.4Z', 2.6),
  refresh: line('M19.6 8.6A8.3 8.3 0 1 0 19.8 15M20.4 3.6V9H15', 2.7),
  arrow_left: turned(-90, arrow),
  arrow_right: turned(90, arrow),
  arrow_up: arrow,
  arrow_down: turned(180, arrow),
  lock: line('M7.8 10V7.2a4.2 4.2 0 0 1 8.4 0V10') + cutOut(box(4, 9.8, 16, 12, 2.8) + box(10.7, 13, 2.6, 5.4, 1.3)),
  heart: solid('M12 20.4C5 15.4 2.6 12 2.6 8.8C2.6 3.6 9.6 2 12 7.2C14.4 2 21.4 3.6 21.4 8.8C21.4 12 19 15.4 12 20.4Z'),
  star: solid(star(12, 12.8, 10, 4.8), 1.8),
  chart: line('M3 3.5V20.5H21M7 15.6L11.2 10.6L14.4 13.4L20.4 6.4M16.4 6H20.8V10.4', 2.2),
  palette: cutOut('M12 2A10 10 0 0 0 12 22C15 22 14.8 19.6 14 18.4C13 16.8 14 15.2 15.8 15.2H18C20.6 15.2 22 13.6 22 11.2C22 6 17.5 2 12 2Z' +
    round(6.3, 12.4, 1.7) + round(8.4, 7.4, 1.7) + round(13.6, 6, 1.7) + round(17.7, 9.8, 1.7)),
  cards: turned(10, cutOut(box(9, 2.6, 12.4, 17.4, 2) + 'M15.2 7L18.2 11.3L15.2 15.6L12.2 11.3Z')) +
    cutOut('M8.4 4.6L2.6 6.2Q1 6.8 1.4 8.4L4.4 19.2Q4.9 20.7 6.3 20.4Q5.7 19.4 6 18Z'),
  skip: solid('M5 5.4L14.6 12L5 18.6Z', 2.2) + line('M19 5.2V18.8', 2.9),
  rupee: line('M6.4 4H17.8M6.4 8.6H17.8M8.4 4C16.4 4 16.4 13.4 6.8 13.4L15.4 20.8', 2.4),
};

/** An icon as a group that fills 24x24 units. */
export const icon = (name, color = '#fff') =>
  `<g color="${color}" fill="none" stroke="currentColor" stroke-linecap="round" stroke-linejoin="round">${icons[name]}</g>`;
