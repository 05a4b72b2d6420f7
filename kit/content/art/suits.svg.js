import { sheet, sprite } from '#content/svg';
import { pip, suits } from './suit_shapes.js';

export default () =>
  sheet(
    [],
    Object.keys(suits).map((suit) => [
      sprite(suit, 96, 96, pip(suit, 48, 48, 90)),
      sprite(`${suit}_white`, 96, 96, pip(suit, 48, 48, 90, { color: '#fff' })),
    ]),
  );
