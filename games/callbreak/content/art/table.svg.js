import { blur, dropShadow, linear, polar, radial, sheet, sprite, star, times } from '#content/svg';

const kGold = '#f3c766';
const kSpade = 'M0-50C14-28 45-14 45 11C45 35 17 39 5 22Q7 41 18 50H-18Q-7 41-5 22C-17 39-45 35-45 11C-45-14-14-28 0-50Z';
const spade = (x, y, size, paint) => `<path d="${kSpade}" ${paint} transform="translate(${x} ${y}) scale(${size / 100})"/>`;

// One band of the table's edge, `inset` from the sprite's.
const band = (inset, paint) =>
  `<rect x="${inset}" y="${inset}" width="${760 - 2 * inset}" height="${760 - 2 * inset}" rx="${370 - inset}" ${paint}/>`;

const felt = sprite('felt', 760, 760, [
  band(22, 'fill="#000" opacity=".7" filter="url(#soft)" transform="translate(0 6)"'),
  band(22, 'fill="url(#wood)"'),
  band(25, 'fill="none" stroke="#d9955a" stroke-opacity=".55" stroke-width="2"'),
  band(40, 'fill="none" stroke="#ffd9a8" stroke-opacity=".16" stroke-width="12" filter="url(#sheen)"'),
  band(64, 'fill="url(#gilt)"'),
  band(70, 'fill="#053a35"'),
  band(86, 'fill="#0b6b5b" filter="url(#soft)"'),
  band(116, `fill="none" stroke="${kGold}" stroke-opacity=".22" stroke-width="3"`),
], { 'data-slice': '372 372 372 372' });

const emblem = sprite('emblem', 440, 440, [
  '<g fill="none" stroke="#fff"><circle cx="220" cy="220" r="212" stroke-width="4"/><circle cx="220" cy="220" r="166" stroke-width="2"/></g>',
  times(24, (i) => `<path d="${star(...polar(220, 220, 189, i * 15), i % 2 ? 7 : 14, i % 2 ? 3 : 5, 4)}" fill="#fff"/>`),
  spade(220, 212, 220, 'fill="#fff"'),
]);

const wallpaper = sprite('wallpaper', 120, 120, [
  '<path d="M60 0L120 60L60 120L0 60Z" fill="none" stroke="#fff" stroke-width="2"/>',
  spade(60, 60, 34, 'fill="#fff"'),
]);

const lettering = (y, paint) =>
  `<text x="430" y="${y}" text-anchor="middle" font-family="Noto Serif" font-weight="700" font-size="112" stroke-linejoin="round" ${paint}>CALL BREAK</text>`;

const logo = sprite('logo', 860, 170, [
  lettering(130, 'fill="#2a0d10" stroke="#2a0d10" stroke-width="22"'),
  lettering(122, 'fill="#7a3d12" stroke="#7a3d12" stroke-width="12"'),
  lettering(122, 'fill="url(#gilt)"'),
]);

const tile = (id, fill, rim) =>
  sprite(id, 116, 116, `<rect x="4" y="3" width="108" height="106" rx="26" fill="url(#${fill})" stroke="${rim}" stroke-width="3" filter="url(#drop)"/>`);

const badge = (id, fill, rim) =>
  sprite(id, 132, 56, `<rect x="2" y="2" width="128" height="52" rx="26" fill="url(#${fill})" stroke="${rim}" stroke-width="3"/>`);

const medal = (id, fill, rim, points) =>
  sprite(id, 96, 96, `<path d="${star(48, 48, 46, points ? 39 : 46, points || 24)}" fill="${rim}"/><circle cx="48" cy="48" r="36" fill="url(#${fill})"/>`);

const slot = sprite('slot', 140, 190,
  '<rect x="3" y="3" width="134" height="184" rx="16" fill="#fff" fill-opacity=".1" stroke="#fff" stroke-width="4" stroke-dasharray="14 10"/>');

export default () =>
  sheet(
    [
      linear('wood', ['#8a4a22', '#6a3316', '#4a200d']),
      linear('gilt', ['#fff2bd', kGold, '#c98a24']),
      linear('night', ['#2d5561', '#183640']),
      linear('amber', ['#f7b733', '#d9700f']),
      linear('leaf', ['#35c877', '#13894a']),
      linear('wine', ['#a8324d', '#6c1730']),
      radial('sky', ['#3fa7c9', '#1d6f92']),
      blur('soft', 10),
      blur('sheen', 4),
      dropShadow('drop', 3, 1.5),
    ],
    felt,
    emblem,
    wallpaper,
    logo,
    slot,
    tile('defaulgBidElementBG', 'night', '#5c8b96'),
    tile('selectedBigBG', 'amber', '#fff2bd'),
    badge('DefaultBidBG', 'wine', kGold),
    badge('UpdatedBidBG', 'leaf', '#d5ffe4'),
    medal('FirstRangImg', 'amber', '#ffe08a', 14),
    medal('MyRankImg', 'sky', '#bfeaff'),
    medal('DefaultRankImg', 'night', '#5c8b96'),
  );
