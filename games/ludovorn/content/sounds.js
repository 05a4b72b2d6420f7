import { bell, burst, chord, knock, marimba, melody, mix, noise, note, sequence, sweep, thump } from '#content/sound';

export default {
  // A die tumbling across the felt, and settling.
  roleDice: mix(sequence(0.055, knock(1500), knock(1900).gain(0.8), knock(1300).gain(0.7), knock(1700).gain(0.6),
    knock(1200).gain(0.5), knock(1600).gain(0.35)), thump(220, 0.08).at(0.33).gain(0.6)),
  // The token sets down on a spot.
  TokenMove: mix(knock(740, 0.06), marimba('E6', 0.12).gain(0.45)).level(0.7),
  BtnClick: mix(knock(2400, 0.03), note('A6', 0.04).gain(0.3)).level(0.55),
  // The token lands on a bomb.
  explosen: mix(
    thump(70, 0.5),
    noise(1.2).lowpass(900).envelope(0, 1, 0.35, 0.6, 0),
    burst(1600, 0.12).gain(0.7),
    sweep('C4', 'C2', 0.8, { wave: 'triangle', release: 0.4 }).lowpass(700).gain(0.25),
  ).reverb(),
  // A cash-out at the finish.
  win: mix(
    melody('C5 E5 G5 C6 E6', 0.09, marimba),
    chord('C6 E6 G6', 1.1, bell).at(0.45).gain(0.7),
    sequence(0.07, ...['G6', 'C7', 'E7', 'G7'].map((pitch) => bell(pitch, 0.3).gain(0.3))).at(0.5),
  ).reverb(),
};
