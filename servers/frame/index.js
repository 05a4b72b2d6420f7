// What a game imports.
export { Timers } from './clock.js';
export { Random } from './random.js';
export { check, ensure, refuse } from './refusal.js';
export { Room } from './room.js';
