import { sheet, sprite } from '#content/svg';
import { pictureDefs, pictures } from './picture_shapes.js';

export default () =>
  sheet(pictureDefs, Object.entries(pictures).map(([name, body]) => sprite(name, 256, 256, `<g filter="url(#lift)">${body}</g>`)));
