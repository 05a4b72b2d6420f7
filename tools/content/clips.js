// Renders the sounds of content/sounds.js. Oscillators and moving filters are computed here; sox adds the room,
// and resamples and encodes the result.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Sound } from './sound.js';
import { cached, checkName, run, within } from './support.js';

const kRate = 44100; // twice the clips' rate, so that resampling removes what would alias
const kClipRate = 22050;
const kPeak = 0.85;
const kLoudness = 0.22; // RMS of a clip's loudest tenth of a second
const kRaw = ['-t', 'f32', '-c', 1, '-r', kRate];
const kOwnSource = fs.readFileSync(new URL(import.meta.url), 'utf8');
const kTau = 2 * Math.PI;

const count = (seconds) => Math.round(seconds * kRate);
const bytes = (samples) => Buffer.from(samples.buffer, samples.byteOffset, samples.byteLength);
const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
const ramp = (index, seconds) => Math.min(1, index / Math.max(1, count(seconds)));
const fade = (samples, attack, release) =>
  samples.map((sample, i) => sample * ramp(i, attack) * ramp(samples.length - 1 - i, release));

/** The value at `t` (0 to 1) of a line through evenly spaced values. */
function along(values, t) {
  const position = t * (values.length - 1);
  const index = Math.floor(position);
  return values[index] + ((values[index + 1] ?? values[index]) - values[index]) * (position - index);
}

function glide(pitches) {
  const logs = pitches.map(Math.log);
  return (t) => Math.exp(along(logs, t));
}

// The strength of each wave's nth harmonic.
const kWaves = {
  sine: (n) => (n === 1 ? 1 : 0),
  triangle: (n) => (n % 2 ? (0.81 * (n % 4 === 1 ? 1 : -1)) / n ** 2 : 0),
  square: (n) => (n % 2 ? 0.8 / n : 0),
  saw: (n) => 0.6 / n,
};

function mixDown(parts) {
  const sum = new Float32Array(Math.max(0, ...parts.map((part) => part.length)));
  for (const part of parts) part.forEach((sample, i) => (sum[i] += sample));
  return sum;
}

// Each takes a sound and the samples of its source, if it has one.
const kRenderers = {
  tone({ pitches, seconds, wave, attack, release, vibrato }) {
    if (!kWaves[wave]) throw new Error(`"${wave}" is not a wave`);
    const harmonics = Array.from({ length: 48 }, (_, i) => [i + 1, kWaves[wave](i + 1)]).filter(([, gain]) => gain);
    const pitchAt = glide(pitches);
    let phase = 0;
    const samples = new Float32Array(count(seconds)).map((_, i, { length }) => {
      const hertz = pitchAt(i / length) * 2 ** ((vibrato * Math.sin((kTau * 6 * i) / kRate)) / 12);
      phase += (kTau * hertz) / kRate;
      return harmonics.reduce((sum, [n, gain]) => (n * hertz < kRate / 2 ? sum + gain * Math.sin(n * phase) : sum), 0);
    });
    return fade(samples, attack, release);
  },
  noise({ seconds, seed }) {
    let state = Math.imul(seed, 0x9e3779b1);
    const next = () => (state = (Math.imul(state, 1664525) + 1013904223) | 0) / 2 ** 31;
    return fade(new Float32Array(count(seconds)).map(next), 0.001, 0.004);
  },
  mix: async ({ parts }) => mixDown(await Promise.all(parts.map(render))),
  gain: ({ factor }, input) => input.map((sample) => sample * factor),
  envelope: ({ levels }, input) => input.map((sample, i) => sample * along(levels, i / input.length)),
  decay: ({ rate }, input) =>
    input.map((sample, i) => sample * Math.exp((-rate * i) / input.length) * (1 - (i / input.length) ** 4)),
  tremolo: ({ hertz, depth }, input) =>
    input.map((sample, i) => sample * (1 - depth * Math.sin((Math.PI * hertz * i) / kRate) ** 2)),
  delay({ seconds }, input) {
    const output = new Float32Array(count(seconds) + input.length);
    output.set(input, count(seconds));
    return output;
  },
  // A state-variable filter, which stays stable while its cut-off moves.
  filter({ band, pitches, q }, input) {
    const pitchAt = glide(pitches);
    let [first, second] = [0, 0];
    return input.map((sample, i) => {
      const g = Math.tan(Math.PI * Math.min(0.49, pitchAt(i / input.length) / kRate));
      const middle = (first + g * (sample - second)) / (1 + g * (g + 1 / q));
      const low = second + g * middle;
      [first, second] = [2 * middle - first, 2 * low - second];
      return band === 'low' ? low : band === 'middle' ? middle / q : sample - middle / q - low;
    });
  },
  async reverb({ amount }, input) {
    const headroom = 4 * peakOf(input) || 1; // sox clips at 1
    const effects = ['pad', 0, 0.3 + amount / 60, 'reverb', amount, 50, 70, 0];
    const wet = await run('sox', ['-R', ...kRaw, '-', ...kRaw, '-', ...effects], bytes(input.map((s) => s / headroom)));
    return new Float32Array(Uint8Array.from(wet).buffer).map((sample) => sample * headroom);
  },
};

async function render(sound) {
  if (!(sound instanceof Sound)) throw new Error(`${JSON.stringify(sound)} is not a sound`);
  return kRenderers[sound.kind](sound, sound.source && (await render(sound.source)));
}

function trim(samples) {
  const floor = peakOf(samples) / 400;
  return fade(samples.subarray(0, samples.findLastIndex((sample) => Math.abs(sample) > floor) + 1), 0.0005, 0.008);
}

function closeLoop(samples, seconds) {
  const overlap = Math.min(count(seconds), samples.length >> 1);
  const length = samples.length - overlap;
  return samples.slice(0, length).map((sample, i) => {
    if (i >= overlap) return sample;
    return sample * Math.sqrt(i / overlap) + samples[length + i] * Math.sqrt(1 - i / overlap);
  });
}

/** Equal peaks would make a held tone far louder than a tap, so loudness is limited too. */
function normalise(samples, level) {
  const window = count(0.1);
  let [energy, loudest] = [0, 0];
  samples.forEach((sample, i) => {
    energy += sample ** 2 - (samples[i - window] ?? 0) ** 2;
    loudest = Math.max(loudest, energy);
  });
  const limit = kPeak / peakOf(samples);
  const gain = Math.min(limit, level * Math.min(limit, kLoudness / Math.sqrt(loudest / window)));
  return samples.map((sample) => sample * gain);
}

/** Written to a pipe, sox cannot go back to fill in a WAV header's two lengths. */
function mendLengths(wav) {
  wav.writeUInt32LE(wav.length - 8, 4);
  wav.writeUInt32LE(wav.length - 44, 40);
  return wav;
}

/** The [name, sound] pairs of a content folder. */
export async function loadSounds(content) {
  const file = path.join(content, 'sounds.js');
  if (!fs.existsSync(file)) return [];
  return within(file, async () => {
    const { default: sounds } = await import(pathToFileURL(file));
    if (typeof sounds !== 'object') throw new Error('the default export must be an object of sounds by name');
    return Object.entries(sounds).map(([name, sound]) => [checkName(name), sound]);
  });
}

/** The sound as a WAV file: 16-bit PCM, mono, 22050 Hz. */
export function renderClip(name, sound) {
  return within(`sound ${name}`, () =>
    cached(['sound', kOwnSource, sound], async () => {
      const raw = await render(sound);
      if (!(peakOf(raw) > 0)) throw new Error('it is silent, or one of its arguments is not a number');
      const samples = normalise(sound.loopOverlap ? closeLoop(raw, sound.loopOverlap) : trim(raw), sound.clipLevel ?? 1);
      const format = ['-t', 'wav', '-e', 'signed', '-b', 16, '-r', kClipRate];
      return mendLengths(await run('sox', ['-R', '-D', ...kRaw, '-', ...format, '-'], bytes(samples)));
    }),
  );
}
