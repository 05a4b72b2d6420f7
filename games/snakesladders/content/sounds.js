import { bell, knock, marimba, melody, mix, noise, sweep, thump } from '#content/sound';

export default {
  ladderUP: mix(melody('C5 D5 E5 G5 A5 C6 D6', 0.085, marimba), bell('E6', 0.7).gain(0.7).at(0.6)).reverb().level(0.8),
  snakeBite: mix(
    knock(520).gain(0.8),
    thump(130),
    noise(0.6).bandpass([7000, 4500]).envelope(0, 1, 0.6, 0).gain(0.7),
    sweep(900, 170, 0.9, { wave: 'triangle' }).tremolo(11, 0.5).decay(1.5).gain(0.6).at(0.15),
  ).level(0.8),
};
