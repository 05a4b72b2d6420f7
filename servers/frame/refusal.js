export class Refusal extends Error {}

// Ends the handler: the client did what no correct client does. A test fails on it.
export function refuse(reason) {
  throw new Refusal(reason);
}

export function ensure(condition, reason) {
  if (!condition) refuse(reason);
}

const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

const kinds = {
  any: () => true,
  text: (value) => typeof value === 'string',
  numeric: (value) => typeof value === 'string' && /^-?\d+(\.\d+)?$/.test(value),
  int: Number.isInteger,
  number: Number.isFinite,
  flag: (value) => typeof value === 'boolean',
  array: Array.isArray,
  object: isObject,
  null: (value) => value === null,
};

// Refuses a value that does not have this shape, and returns one that does. A shape is the name of a kind (with "?"
// where null will do), [shape] for a list, {key: shape, ...} for exactly these keys in this order, or a predicate.
export function check(value, shape, path = 'payload') {
  const expect = (holds, wanted) => holds || refuse(`${path} is ${JSON.stringify(value)}, not ${wanted}`);
  if (typeof shape === 'function') {
    expect(shape(value), 'what is expected');
  } else if (typeof shape === 'string') {
    expect((shape.endsWith('?') && value === null) || kinds[shape.replace('?', '')](value), shape);
  } else if (Array.isArray(shape)) {
    expect(Array.isArray(value), 'a list');
    value.forEach((item, i) => check(item, shape[0], `${path}[${i}]`));
  } else {
    expect(isObject(value), 'a record');
    const [found, wanted] = [value, shape].map((record) => Object.keys(record).join(', '));
    ensure(found === wanted, `${path} has the keys {${found}}, not {${wanted}}`);
    for (const [key, inner] of Object.entries(shape)) check(value[key], inner, `${path}.${key}`);
  }
  return value;
}
