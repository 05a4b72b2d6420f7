import {
  bell, brass, burst, chord, hz, knock, marimba, melody, mix, noise, note, pluck, sequence, sweep, thump,
} from '#content/sound';

const clink = (pitch, seed = 1) => mix(bell(pitch, 0.3), bell(hz(pitch) * 1.47, 0.16).gain(0.5), burst(7000, 0.015, seed).gain(0.3));
const clack = (pitch, seed) => mix(knock(pitch, 0.06), burst(pitch * 3, 0.025, seed).gain(0.7));
const flick = (seed) => burst(2200 + ((seed * 370) % 1500), 0.035, seed);
const beep = (pitch, seconds) => note(pitch, seconds, { wave: 'triangle', release: seconds / 2 });

// A die's bounces: [time, pitch, gain].
const kBounces = [
  [0, 900, 1], [0.05, 1250, 0.5], [0.13, 780, 0.9], [0.18, 1120, 0.5], [0.26, 960, 0.75],
  [0.34, 1300, 0.55], [0.4, 860, 0.5], [0.45, 1080, 0.35], [0.485, 1180, 0.22], [0.51, 1000, 0.14],
];

export default {
  click: mix(sweep(620, 1050, 0.06).decay(4), burst(3200, 0.012).gain(0.25)).level(0.6),
  popup: mix(sweep(320, 760, 0.11).decay(2.5), marimba('B5', 0.22).gain(0.6).at(0.07)).level(0.7),
  notification: melody('A5 E6', 0.11, bell, 0.6).reverb(30).level(0.8),
  error: melody('Eb4 Bb3', 0.15, (pitch) => note(pitch, 0.17, { wave: 'square', release: 0.08 })).lowpass(1300).level(0.7),
  tick: knock(1500, 0.045).level(0.5),
  timer_warning: mix(beep('B5', 0.09).repeat(2, 0.14), knock(700).gain(0.4), knock(1100).gain(0.5).at(0.5)).level(0.75),
  countdown: mix(beep('E5', 0.22), marimba('E5')).level(0.8),
  start: mix(
    melody('G4 C5 E5', 0.1, brass, 0.11),
    chord('C5 E5 G5', 0.55, brass).at(0.3),
    bell('G6').gain(0.3).at(0.3),
    thump(110).gain(0.7).at(0.3),
  ).reverb(),
  your_turn: mix(melody('G5 C6', 0.1, marimba), bell('G6', 0.6).gain(0.6).at(0.2)).reverb(30).level(0.85),
  join: melody('D5 F#5 A5', 0.065, pluck, 0.3).level(0.75),
  leave: melody('A4 F4 D4', 0.085, pluck, 0.3).level(0.7),
  win: mix(
    melody('C5 E5 G5 C6 - G5', 0.11, brass, 0.14),
    chord('E5 G5 C6', 0.95, brass).gain(1.2).at(0.66),
    melody('C3 - - G3 - - C3', 0.11, pluck, 0.8).gain(0.7),
    melody('C6 E6 G6 C7 G6 C7 E7', 0.07, bell, 0.6).gain(0.25).at(0.7),
  ).reverb(50),
  lose: mix(melody('G4 F4 Eb4', 0.22, pluck, 0.6), chord('C3 G3 C4 Eb4', 1.3).at(0.68)).lowpass(2200).reverb().level(0.8),
  draw: mix(melody('D5 G5 D5', 0.15, marimba), chord('G4 A4 D5', 0.9, bell).at(0.45)).reverb().level(0.8),
  coin: mix(clink('D6').gain(0.7), clink('A6').at(0.07), bell('A6', 0.5).gain(0.5).at(0.07)).level(0.7),
  coins: mix(
    [0, 7, 4, 11, 2, 9, 5, 12, 7, 14, 9, 16].map((step, i) =>
      clink(hz('G6', step), i + 1).gain(1 - i * 0.05).at(i * 0.06 + (step % 3) * 0.01),
    ),
  ).reverb(25).level(0.8),
  dice: mix(kBounces.map(([time, pitch, gain], i) => clack(pitch, i + 1).gain(gain).at(time))),
  step: mix(sweep(430, 640, 0.08).decay(), knock(900, 0.04).gain(0.5)).level(0.65),
  capture: mix(thump(150), burst(1400, 0.1), sweep(1200, 240, 0.36, { wave: 'triangle' }).decay(2).gain(0.6).at(0.05)),
  home: mix(melody('F5 A5 C6 F6', 0.075, marimba), chord('A5 C6 F6', 0.8, bell).gain(0.8).at(0.3)).reverb(),
  card_deal: mix(noise(0.11).bandpass([1800, 5200]).envelope(0, 1, 0.5, 0), flick(2).gain(0.3).at(0.08)).level(0.55),
  card_flip: mix(noise(0.06, 3).bandpass([4500, 2000]).envelope(0, 0.6, 0), burst(3000, 0.03, 4).at(0.055)).level(0.6),
  card_place: mix(burst(1300, 0.07, 5), burst(4000, 0.02, 6).gain(0.4), thump(140, 0.07).gain(0.6)).level(0.7),
  card_shuffle: mix(
    sequence(0.024, Array.from({ length: 22 }, (_, i) => flick(i + 1))).envelope(0.4, 1, 1, 0.6),
    noise(0.26, 7).bandpass([3600, 1500]).tremolo(55, 0.7).envelope(0, 1.6, 0.8, 0).at(0.58),
    burst(900, 0.06).at(0.88),
  ).level(0.7),
  whoosh: noise(0.42).bandpass([350, 2400, 700], 2).envelope(0, 0.35, 1, 0.35, 0).level(0.7),
  explosion: mix(
    noise(1.2).lowpass([4500, 600, 220, 110]).decay(4).gain(2.5),
    thump(70, 0.7),
    burst(1600, 0.12, 2).gain(0.6),
  ).reverb(35).level(1.2),
  skip: sequence(0.12, sweep(700, 520, 0.1, { wave: 'triangle' }).decay(2), sweep(520, 300, 0.2, { wave: 'triangle' }).decay(2)).level(0.75),
};
