import { sheet, sprite } from '#content/svg';
import { icon, icons } from './icon_shapes.js';

export default () => sheet([], Object.keys(icons).map((name) => sprite(name, 96, 96, icon(name), { viewBox: '0 0 24 24' })));
