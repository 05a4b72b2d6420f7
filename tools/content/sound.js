// The vocabulary of content/sounds.js. Times are in seconds. A pitch is in hertz or a note name ("C5", "F#4", "Bb3");
// a list of pitches glides through them. A sound is plain data, and every method returns a new one.

export class Sound {
  constructor(fields) {
    Object.assign(this, fields);
  }

  #then(kind, fields) {
    return new Sound({ kind, source: this, ...fields });
  }

  /** Scales the loudness within a mix. */
  gain(factor) {
    return this.#then('gain', { factor });
  }

  /** Starts later. */
  at(seconds) {
    return this.#then('delay', { seconds });
  }

  /** Shapes the loudness: the levels are spread evenly over the sound, as in envelope(0, 1, 0.3, 0). */
  envelope(...levels) {
    return this.#then('envelope', { levels });
  }

  /** Dies away to silence at its end, like something struck. A higher rate is drier. */
  decay(rate = 5) {
    return this.#then('decay', { rate });
  }

  tremolo(hertz, depth = 0.5) {
    return this.#then('tremolo', { hertz, depth });
  }

  lowpass(pitch, q = 0.7) {
    return this.#then('filter', { band: 'low', pitches: pitches(pitch), q });
  }

  highpass(pitch, q = 0.7) {
    return this.#then('filter', { band: 'high', pitches: pitches(pitch), q });
  }

  bandpass(pitch, q = 1.5) {
    return this.#then('filter', { band: 'middle', pitches: pitches(pitch), q });
  }

  repeat(count, step) {
    return sequence(step, ...Array(count).fill(this));
  }

  /** Puts the sound in a room; `amount` is 0 to 100. The tail makes it longer. */
  reverb(amount = 40) {
    return this.#then('reverb', { amount });
  }

  /** Last in a chain: the finished clip's loudness, where 1 is that of every other clip. */
  level(factor) {
    return new Sound({ ...this, clipLevel: factor });
  }

  /** Last in a chain: blends the clip's last `overlap` seconds into its start, so that it repeats without a seam. */
  loop(overlap = 0.2) {
    return new Sound({ ...this, loopOverlap: overlap });
  }
}

/** A pitch in hertz, moved by some semitones. */
export function hz(pitch, semitones = 0) {
  if (typeof pitch === 'number') return pitch * 2 ** (semitones / 12);
  const [, letter, accidental, octave] = /^([A-G])([#b]?)(\d)$/.exec(pitch) ?? [];
  if (!letter) throw new Error(`"${pitch}" is not a note`);
  const step = 'C D EF G A B'.indexOf(letter) + { '#': 1, b: -1, '': 0 }[accidental];
  return hz(440, step - 9 + (octave - 4) * 12 + semitones);
}

const pitches = (pitch) => [pitch].flat().map((each) => hz(each));
const words = (notes) => (typeof notes === 'string' ? notes.trim().split(/\s+/) : notes);

/** A steady tone. `wave` is sine, triangle, square or saw; `vibrato` is in semitones. */
export function note(pitch, seconds = 0.3, { wave = 'sine', attack = 0.005, release = 0.03, vibrato = 0 } = {}) {
  return new Sound({ kind: 'tone', pitches: pitches(pitch), seconds, wave, attack, release, vibrato });
}

export const sweep = (from, to, seconds, options) => note([from, to], seconds, options);

/** Steady white noise, to be filtered and shaped. Another seed gives another grain. */
export const noise = (seconds, seed = 1) => new Sound({ kind: 'noise', seconds, seed });

/** A short hit of noise around a pitch: a card, a tap, a rattle. */
export const burst = (pitch, seconds = 0.06, seed = 1) => noise(seconds, seed).bandpass(pitch).decay().gain(3);

export const mix = (...sounds) => new Sound({ kind: 'mix', parts: sounds.flat() });

/** Starts a sound every `step` seconds; each rings on under the next. */
export const sequence = (step, ...sounds) => mix(sounds.flat().map((sound, i) => sound.at(i * step)));

/** An instrument from its partials, each [frequency ratio, gain, share of the length]. */
function struck(usualSeconds, partials) {
  return (pitch, seconds = usualSeconds) =>
    mix(
      partials.map(([ratio, gain, share]) => {
        const glide = pitches(pitch).map((each) => each * ratio);
        return note(glide, seconds * share, { attack: 0.002, release: 0.004 }).decay().gain(gain);
      }),
    );
}

// Instruments: each takes (pitch, seconds).
export const bell = struck(0.8, [[1, 1, 1], [2, 0.35, 0.7], [3.01, 0.18, 0.45], [4.2, 0.1, 0.25], [5.43, 0.05, 0.15]]);
export const pluck = struck(0.4, [[1, 1, 1], [2, 0.5, 0.7], [3, 0.3, 0.5], [4, 0.16, 0.35], [5, 0.1, 0.25]]);
export const marimba = struck(0.35, [[1, 1, 1], [4, 0.3, 0.3], [9.2, 0.06, 0.12]]);
export const knock = struck(0.08, [[1, 1, 1], [1.58, 0.6, 0.7], [2.45, 0.45, 0.5], [3.9, 0.25, 0.3]]);
export const thump = (pitch, seconds = 0.2) => sweep(hz(pitch, 12), hz(pitch, -5), seconds, { attack: 0.002 }).decay();
export const brass = (pitch, seconds = 0.3) =>
  note(pitch, seconds, { wave: 'saw', attack: 0.025, release: seconds * 0.4, vibrato: 0.08 }).lowpass([3200, 1400]);

/** Notes together: chord('C5 E5 G5', 0.8, bell). */
export const chord = (notes, seconds, instrument = pluck) =>
  mix(words(notes).map((pitch) => instrument(pitch, seconds))).gain(words(notes).length ** -0.5);

/** Notes in turn, "-" being a rest: melody('C5 E5 - G5', 0.1, marimba). */
export const melody = (notes, step, instrument = pluck, seconds = undefined) =>
  mix(words(notes).flatMap((pitch, i) => (pitch === '-' ? [] : instrument(pitch, seconds).at(i * step))));
