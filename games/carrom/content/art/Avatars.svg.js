// Pictures that stand in a player's place.
import { linear, sheet, sprite } from '#content/svg';

const badge = (id, colors, body) =>
  sprite(id, 192, 192, `${linear(id, colors)}<circle cx="96" cy="96" r="96" fill="url(#${id})"/>
    <g fill="none" stroke-width="11" stroke-linecap="round" stroke-linejoin="round">${body}</g>`);

export default () =>
  sheet(
    '',
    badge('playerleft', ['#7f8c99', '#46515c'], '<path d="M100 54H58v84h42M88 96h56M124 74l22 22-22 22" stroke="#fff"/>'),
    badge('Loss', ['#ffd964', '#f2a12b'], `<g stroke="#6b3a08"><path d="M64 138q32-28 64 0M48 68l24-11M144 68l-24-11"/>
      <path d="M68 88v8M124 88v8" stroke-width="17"/></g><path d="M140 104q18 26 0 30q-18-4 0-30" fill="#4cc3ff"/>`),
    badge('tie', ['#ffd964', '#e08d1a'], '<path d="M58 76h76M58 116h76" stroke="#fff" stroke-width="20"/>'),
  );
