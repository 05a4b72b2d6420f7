import { bell, knock, marimba, melody, mix, noise, sequence } from '#content/sound';

export default {
  trick: mix(noise(0.3).bandpass([900, 3200]).envelope(0, 1, 0).gain(0.9), melody('G5 D6', 0.09, marimba).at(0.1), bell('G6', 0.5).at(0.2).gain(0.3)).level(0.7),
  last_seconds: sequence(0.5, ['E5', 'B4', 'E5', 'B4', 'G5', 'D5', 'G5', 'D5', 'B5', 'B5'].map((pitch) => knock(pitch, 0.12))).level(0.7),
};
