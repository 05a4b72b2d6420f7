import { burst, mix, noise, note, sweep, thump } from '#content/sound';

export default {
  engine: mix(
    noise(2.4).lowpass(260).gain(3),
    noise(2.4, 2).bandpass(900).tremolo(15, 0.4).gain(0.5),
    note(55, 2.4, { wave: 'triangle' }).gain(0.25),
  ).level(0.45).loop(),
  blast: mix(
    noise(0.7, 3).lowpass([5200, 700, 160]).decay(4).gain(2.5),
    thump(62, 0.6),
    sweep(900, 140, 0.3, { wave: 'triangle' }).decay(3).gain(0.4),
    burst(1900, 0.1, 4).gain(0.6),
  ),
};
