import { bell, burst, knock, marimba, melody, mix, noise, pluck, sweep } from '#content/sound';

export default {
  card_select: mix(burst(3600, 0.025, 3).gain(0.6), marimba('A5', 0.07).gain(0.5)).level(0.45),
  card_pick: mix(noise(0.16, 9).bandpass([1200, 4600]).envelope(0, 1, 0.7, 0), sweep(420, 760, 0.12).decay(3).gain(0.2)).level(0.6),
  group: mix(burst(2400, 0.04, 7).gain(0.5), melody('E5 G#5 B5', 0.055, pluck, 0.22)).level(0.65),
  // Played at a quarter of this speed, and at half of it when time runs short. The faint hiss keeps the loop's length.
  clock: mix(knock(4200, 0.012).at(0.06), knock(3400, 0.012).at(0.31), noise(0.55).gain(0.004)).loop(0.05).level(0.3),
  alarm: melody('E6 C6 E6 C6', 0.12, bell, 0.3).level(0.75),
};
