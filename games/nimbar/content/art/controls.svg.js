import { linear, sheet, sprite } from '#content/svg';

// [top, bottom, lip]
const BUTTONS = {
  idle: ['#4be38a', '#14a855', '#0b6f39'],
  active: ['#ffc53d', '#f5770f', '#a84a06'],
  cancel: ['#ff7086', '#e02a57', '#941737'],
  waiting: ['#6a62b5', '#48408f', '#2b2562'],
};
// [fill, rim]
const BOXES = {
  multiplierBG1: ['#5a3a12', '#ffc93c'],
  multiplierBG2: ['#16295e', '#2f62c4'],
  multiplierBG5: ['#48175e', '#b544d6'],
};

const button = ([id, [, , lip]]) =>
  sprite(id, 160, 220, `<rect y="12" width="160" height="208" rx="42" fill="${lip}"/>
    <rect width="160" height="206" rx="42" fill="url(#${id}Face)"/>
    <rect x="3" y="3" width="154" height="200" rx="39" fill="none" stroke="url(#shine)" stroke-width="4"/>`,
  { 'data-slice': '50 50 50 60' });

const box = ([id, [fill, rim]]) =>
  sprite(id, 72, 72, `<rect x="1.5" y="1.5" width="69" height="69" rx="24" fill="${fill}" stroke="${rim}" stroke-width="3"/>`,
    { 'data-slice': '28 28 28 28' });

const round = (id, fill, rim) =>
  sprite(id, 96, 96, `<circle cx="48" cy="48" r="46" fill="${fill}" stroke="${rim}" stroke-width="3"/>`);

// The sprite's middle is open: laid over the flight area, it rounds the corners.
const frame = sprite('frame', 120, 120, `
  <path d="M0 0H120V120H0ZM42 4A38 38 0 0 0 4 42V78A38 38 0 0 0 42 116H78A38 38 0 0 0 116 78V42A38 38 0 0 0 78 4Z"
    fill="#0c0828" fill-rule="evenodd"/>
  <rect x="4" y="4" width="112" height="112" rx="38" fill="none" stroke="#4a3aa6" stroke-width="4"/>`,
{ 'data-slice': '48 48 48 48' });

export default () =>
  sheet(
    [
      Object.entries(BUTTONS).map(([id, [top, bottom]]) => linear(`${id}Face`, [top, bottom])),
      linear('shine', [[0, '#fff', 0.65], [0.5, '#fff', 0]]),
    ],
    Object.entries(BUTTONS).map(button),
    Object.entries(BOXES).map(box),
    round('round', '#34278a', '#6a58d9'),
    round('round_off', '#211a4d', '#39316e'),
    frame,
  );
