import { bell, burst, knock, mix, thump } from '#content/sound';

export default {
  flick: mix(knock(620, 0.05), burst(1400, 0.09).gain(0.5)).level(0.6),
  strikerHitCoinSound: mix(knock(1250, 0.07), burst(3200, 0.03).gain(0.6)),
  coinHitCoinSound: mix(knock(1750, 0.05), burst(4200, 0.02, 2).gain(0.5)).level(0.8),
  strikerHitEdgeSound: mix(knock(330, 0.12), thump(140, 0.1).gain(0.7), burst(1100, 0.03, 3).gain(0.4)),
  pottingSound: mix(
    thump(150, 0.22),
    knock(700).at(0.07).gain(0.5),
    knock(820).at(0.14).gain(0.25),
    bell('E6', 0.5).at(0.1).gain(0.25),
  ),
};
