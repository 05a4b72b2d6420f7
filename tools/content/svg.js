// Small helpers for content/art/*.svg.js.

const attributeText = (attributes) =>
  Object.entries(attributes)
    .map(([name, value]) => ` ${name}="${value}"`)
    .join('');

/** Joins texts and lists of texts; anything false is left out. */
export const join = (...parts) => parts.flat(Infinity).filter(Boolean).join('\n');

/** The texts that `draw` gives for 0 to count - 1. */
export const times = (count, draw) => join(Array.from({ length: count }, (_, i) => draw(i)));

/** A file of sprites that share `defs`. */
export const sheet = (defs, ...sprites) =>
  `<svg xmlns="http://www.w3.org/2000/svg"><defs>${join(defs)}</defs>${join(sprites)}</svg>`;

export const sprite = (id, width, height, body, attributes = {}) =>
  `<svg${attributeText({ id, width, height, ...attributes })}>${join(body)}</svg>`;

/** Each stop is a colour, spaced evenly, or [offset, colour, opacity]. */
function stopsText(stops) {
  return times(stops.length, (i) => {
    const [offset, color, opacity = 1] = Array.isArray(stops[i]) ? stops[i] : [i / (stops.length - 1), stops[i]];
    return `<stop offset="${offset}" stop-color="${color}" stop-opacity="${opacity}"/>`;
  });
}

/** Top to bottom, unless the attributes say otherwise. */
export const linear = (id, stops, attributes = {}) =>
  `<linearGradient${attributeText({ id, x2: 0, y2: 1, ...attributes })}>${stopsText(stops)}</linearGradient>`;

export const radial = (id, stops, attributes = {}) =>
  `<radialGradient${attributeText({ id, ...attributes })}>${stopsText(stops)}</radialGradient>`;

export const blur = (id, deviation) =>
  `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${deviation}"/></filter>`;

export const dropShadow = (id, dy, deviation, opacity = 0.35) =>
  `<filter id="${id}" x="-30%" y="-30%" width="160%" height="170%" color-interpolation-filters="sRGB">
     <feGaussianBlur in="SourceAlpha" stdDeviation="${deviation}"/><feOffset dy="${dy}"/>
     <feComponentTransfer><feFuncA type="linear" slope="${opacity}"/></feComponentTransfer>
     <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>`;

/** The point [x, y] at a distance from a centre, `degrees` clockwise from straight up. */
export function polar(cx, cy, radius, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [cx + radius * Math.sin(angle), cy - radius * Math.cos(angle)].map((value) => +value.toFixed(2));
}

/** Path data of a star. */
export const star = (cx, cy, outer, inner = outer / 2, points = 5) =>
  `M${Array.from({ length: points * 2 }, (_, i) => polar(cx, cy, i % 2 ? inner : outer, (i * 180) / points)).join('L')}Z`;

/** A "#rrggbb" colour moved towards white (amount up to 1) or black (down to -1). */
export function shade(color, amount) {
  const channels = color.match(/\w\w/g).map((hex) => parseInt(hex, 16));
  const moved = channels.map((value) => Math.round(value + amount * (amount > 0 ? 255 - value : value)));
  return `#${moved.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

/** A repeatable source of numbers from 0 to 1: art must come out the same in every build. */
export function random(seed) {
  let state = Math.imul(seed, 0x9e3779b1);
  return () => (state = (Math.imul(state, 1664525) + 1013904223) >>> 0) / 2 ** 32;
}
