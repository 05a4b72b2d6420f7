import { bell, burst, knock, marimba, melody, mix, noise, note, sequence, sweep, thump } from '#content/sound';

const crowd = (seconds, pitch) => noise(seconds, 3).bandpass(pitch, 0.6).envelope(0, 1, 0.7, 0.3, 0);

export default {
  // Bat on ball, and a cheer.
  box: mix(knock(900, 0.1), burst(2200, 0.04).gain(0.6), melody('G5 C6', 0.07, marimba).at(0.06).gain(0.6), crowd(0.8, 1100).at(0.08).gain(0.35)),
  // The stumps go over, and a groan.
  mine: mix(
    thump(110, 0.35),
    sequence(0.06, knock(620), knock(810), knock(540).gain(0.7), knock(700).gain(0.4)),
    sweep('E4', 'A3', 0.7, { wave: 'triangle', release: 0.4 }).at(0.2).gain(0.35),
    crowd(1, 480).at(0.15).gain(0.4),
  ).reverb(),
  countdown: sequence(1, ...['A5', 'A5', 'C#6'].map((pitch) => mix(note(pitch, 0.14), bell(pitch, 0.4).gain(0.4)))).level(0.6),
};
