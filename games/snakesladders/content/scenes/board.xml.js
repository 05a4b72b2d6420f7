// The part of the scene that follows from the board's data: the cells, each snake's waypoints, and its tongue.
import { join, times } from '#content/svg';
import { centreOf, heading, kCell, kHome, snakes, waypoints } from '../board.js';

const at = (point) => `pos="${point.map((value) => value.toFixed(1)).join(' ')}"`;

const cell = (number) => `<touch id="cell" ${at(centreOf(number))} size="${kCell}" layout="grid"/>`;

const route = (snake) =>
  `<node id="Snakes" data-head="${snake.head}">${join(waypoints(snake).map((point) => `<node ${at(point)}/>`))}</node>`;

const tongue = (snake, i) =>
  `<Tongue ${at(centreOf(snake.head))} rotation="${(heading(snake, 0) + 180).toFixed(1)}" rest="${2 + ((i * 7) % 10) / 3}"/>`;

export default () => `<library>
  <template name="BoardPath">
    <node>
      ${join(snakes.map(tongue), snakes.map(route))}
      <node id="_boardPath">${times(kHome, (i) => cell(i + 1))}</node>
    </node>
  </template>
</library>`;
