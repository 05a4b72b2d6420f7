import { bell, burst, marimba, melody, mix, thump } from '#content/sound';

export default {
  mark: mix(thump(220), marimba('G5', 0.25).gain(0.6), burst(2400).gain(0.25)).level(0.6),
  line: mix(melody('C5 E5 G5 C6', 0.06, marimba), bell('E6', 0.7).at(0.24).gain(0.6)).reverb(),
};
