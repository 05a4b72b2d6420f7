const kRed = '#dc1f35';
const kBlack = '#1b1e33';

// Each outline spans about -50 to 50.
export const suits = {
  spades: {
    color: kBlack,
    d: 'M0-50C14-28 45-14 45 11C45 35 17 39 5 22Q7 41 18 50H-18Q-7 41-5 22C-17 39-45 35-45 11C-45-14-14-28 0-50Z',
  },
  hearts: { color: kRed, d: 'M0 48C-14 26-47 6-47-20C-47-50-9-55 0-25C9-55 47-50 47-20C47 6 14 26 0 48Z' },
  diamonds: { color: kRed, d: 'M0-51Q17-22 41 0Q17 22 0 51Q-17 22-41 0Q-17-22 0-51Z' },
  clubs: {
    color: kBlack,
    d: 'M-13-8A23 23 0 1 1 13-8A23 23 0 1 1 5 20Q7 41 18 50H-18Q-7 41-5 20A23 23 0 1 1-13-8Z',
  },
};

export const pip = (suit, x, y, size, { color = suits[suit].color, flipped = false } = {}) =>
  `<path d="${suits[suit].d}" fill="${color}" transform="translate(${x} ${y}) scale(${(flipped ? -size : size) / 100})"/>`;
