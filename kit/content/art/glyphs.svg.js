// Pictures that stand inside a line of text.
import { sheet, sprite } from '#content/svg';
import { icon } from './icon_shapes.js';
import { pictureDefs, pictures } from './picture_shapes.js';

const kColored = ['coin', 'trophy', 'crown', 'wallet'];
const kWhite = ['rupee', 'signal', 'wifi', 'players', 'skip', 'clock', 'heart', 'star', 'check'];

export default () =>
  sheet(
    pictureDefs,
    kColored.map((name) => sprite(name, 64, 64, pictures[name], { viewBox: '6 6 244 244' })),
    kWhite.map((name) => sprite(name, 64, 64, icon(name), { viewBox: '0 0 24 24' })),
  );
