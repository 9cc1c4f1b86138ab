// Which real land goes into which of the 42 game countries, and the real
// place that each country's label should stand on. Names are Natural Earth's
// as packaged in world-atlas.

// Three blocks are moved and bent separately, so that the labels of each
// land where they belong; inside a block the land stays in one piece.
export const WARP_OF_COUNTRY = (c) =>
  c <= 11 || c === 41 ? 'americas' : c <= 36 ? 'oldworld' : 'oceania';

// One anchor per country: [lon, lat] that its label centre should cover.
export const ANCHORS = {
  9: [-152, 64], 10: [-125, 64], 11: [-42, 73], 6: [-122, 54], 7: [-97, 56],
  8: [-68, 53], 4: [-114, 40], 5: [-86, 37], 3: [-102, 22],
  41: [-68, 6], 1: [-70.5, -12], 2: [-50, -10], 0: [-64, -34],
  12: [-19, 65], 13: [-2, 53.5], 14: [12.5, 62.5], 15: [38, 55], 16: [15, 51],
  17: [23.5, 44.5], 18: [-2.5, 41.5],
  19: [-2, 20], 20: [28, 26], 21: [40, 8], 22: [22, -2], 23: [25, -27], 24: [46.5, -19.5],
  25: [44, 24], 26: [60, 36], 27: [72, 60], 28: [79, 21], 29: [100, 62], 30: [105, 33],
  31: [102, 15], 32: [130, 62], 33: [152, 70], 34: [112, 46], 35: [138, 36], 36: [165, 62],
  37: [114.5, 0.5], 40: [141.5, -5.2], 38: [122, -25], 39: [146, -27],
};

// More anchors [lon, lat, x, y] that widen small islands under their labels.
export const SHAPE_ANCHORS = [
  [-23.5, 64.9, 318, 166], [-13.8, 65.1, 372, 166], [-18.5, 66.4, 346, 155],
  [-19, 63.5, 344, 183], // Iceland
  [-10, 53.5, 340, 226], [1.5, 52.5, 393, 230], // Ireland and England
  [44.5, -21, 490, 452], [49, -17, 518, 442], // Madagascar
  [-106, 23.5, 150, 306], [-97.5, 21, 195, 316], // Mexico
];

// Where a shared real country is cut: nearest seed wins. Label centres unless
// given here.
export const SEEDS = {
  32: [736, 160],
};

const one = (country, names) => names.map((n) => [n, country]);

// Real country -> game country, or a list of game countries that share it
// (split by nearest label on the finished map).
export const ASSIGN = new Map([
  ...one(3, ['Mexico', 'Guatemala', 'Belize', 'Honduras', 'El Salvador', 'Nicaragua',
    'Costa Rica', 'Panama', 'Cuba', 'Jamaica', 'Haiti', 'Dominican Rep.', 'Puerto Rico',
    'Bahamas', 'Cayman Is.', 'Turks and Caicos Is.']),
  ...one(11, ['Greenland']),
  ...one(41, ['Colombia', 'Venezuela', 'Guyana', 'Suriname', 'Trinidad and Tobago', 'Aruba',
    'Curaçao']),
  ...one(1, ['Peru', 'Ecuador', 'Bolivia']),
  ...one(2, ['Brazil']),
  ...one(0, ['Argentina', 'Uruguay', 'Paraguay', 'Falkland Is.']),
  ['Chile', [1, 0]],
  ['Canada', [10, 6, 7, 8]],
  ['United States of America', [4, 5]],

  ...one(12, ['Iceland']),
  ...one(13, ['United Kingdom', 'Ireland', 'Isle of Man', 'Jersey', 'Guernsey']),
  ...one(14, ['Norway', 'Sweden', 'Finland', 'Åland', 'Denmark']),
  ...one(15, ['Ukraine', 'Belarus', 'Moldova', 'Estonia', 'Latvia', 'Lithuania']),
  ...one(16, ['Germany', 'Poland', 'Netherlands', 'Belgium', 'Luxembourg', 'Czechia',
    'Slovakia', 'Austria', 'Switzerland', 'Liechtenstein']),
  ...one(17, ['Italy', 'San Marino', 'Vatican', 'Malta', 'Slovenia', 'Croatia',
    'Bosnia and Herz.', 'Serbia', 'Montenegro', 'Kosovo', 'Albania', 'Macedonia', 'Greece',
    'Bulgaria', 'Romania', 'Hungary']),
  ...one(18, ['France', 'Spain', 'Portugal', 'Andorra', 'Monaco']),
  ['Russia', [15, 27, 29, 32, 33, 36]],

  ...one(19, ['Morocco', 'W. Sahara', 'Algeria', 'Tunisia', 'Mauritania', 'Mali', 'Niger',
    'Senegal', 'Gambia', 'Guinea-Bissau', 'Guinea', 'Sierra Leone', 'Liberia',
    "Côte d'Ivoire", 'Burkina Faso', 'Ghana', 'Togo', 'Benin', 'Nigeria']),
  ...one(20, ['Egypt', 'Libya', 'Sudan', 'Chad']),
  ...one(21, ['Ethiopia', 'Eritrea', 'Djibouti', 'Somalia', 'Somaliland', 'Kenya', 'Uganda',
    'S. Sudan', 'Tanzania', 'Rwanda', 'Burundi']),
  ...one(22, ['Dem. Rep. Congo', 'Congo', 'Gabon', 'Cameroon', 'Central African Rep.',
    'Eq. Guinea', 'São Tomé and Principe', 'Angola']),
  ...one(23, ['South Africa', 'Namibia', 'Botswana', 'Zimbabwe', 'Mozambique', 'Malawi',
    'Zambia', 'Lesotho', 'eSwatini']),
  ...one(24, ['Madagascar', 'Comoros']),

  ...one(25, ['Saudi Arabia', 'Yemen', 'Oman', 'United Arab Emirates', 'Qatar', 'Bahrain',
    'Kuwait', 'Iraq', 'Syria', 'Jordan', 'Israel', 'Palestine', 'Lebanon', 'Turkey',
    'Cyprus', 'N. Cyprus']),
  ...one(26, ['Iran', 'Afghanistan', 'Turkmenistan', 'Uzbekistan', 'Tajikistan',
    'Kyrgyzstan', 'Georgia', 'Armenia', 'Azerbaijan']),
  ['Kazakhstan', [26, 27]],
  ...one(28, ['India', 'Pakistan', 'Nepal', 'Bhutan', 'Bangladesh', 'Sri Lanka',
    'Siachen Glacier']),
  ['China', [30, 34]],
  ...one(30, ['Taiwan', 'Hong Kong', 'Macao']),
  ...one(31, ['Myanmar', 'Thailand', 'Laos', 'Vietnam', 'Cambodia', 'Singapore']),
  ...one(34, ['Mongolia', 'North Korea', 'South Korea']),
  ...one(35, ['Japan']),

  ...one(37, ['Indonesia', 'Philippines', 'Brunei', 'Timor-Leste']),
  ...one(40, ['Papua New Guinea', 'Solomon Is.']),
  ['Australia', [38, 39]],
  ...one(39, ['New Zealand']),
]);

// Pieces of a real country that belong elsewhere or are left out, chosen by
// where the piece's centre lies. Returns a game country, a list, null (leave
// out) or undefined (keep the country's own assignment).
export function overridePiece(name, lon, lat) {
  switch (name) {
    case 'United States of America':
      if (lat > 51 && (lon < -129 || lon > 100)) return 9; // Alaska and the Aleutians
      if (lat < 30 && lon < -140) return null; // Hawaii
      return undefined;
    case 'France':
      if (lon < -40) return lon > -60 && lat > 0 ? 41 : null; // Guiana
      if (lon > 20 || lat < 35) return null; // far islands
      return undefined;
    case 'Netherlands':
      return lon < -30 ? null : undefined;
    case 'Norway':
      return lat > 72 || lon < 0 ? null : undefined; // Svalbard, Jan Mayen
    case 'Spain':
    case 'Portugal':
      return lon < -12 || lat < 34 ? null : undefined; // Atlantic islands
    case 'Russia':
      if (lon > 19 && lon < 23 && lat < 56) return 16; // Kaliningrad
      if (lat > 73 && lon > 40 && lon < 110) return null; // high Arctic islands
      if (lat > 76) return null;
      return undefined;
    case 'Ecuador':
      return lon < -85 ? null : undefined; // Galapagos
    case 'Chile':
      return lon < -80 ? null : undefined; // Pacific islands
    case 'Canada':
      return lat > 66 ? 11 : undefined; // the Arctic islands go with Greenland
    case 'Malaysia':
      return lon > 108 ? 37 : 31; // Borneo with the islands, the peninsula with the mainland
    case 'Indonesia':
      return lon > 135 && lat < -1 ? 40 : undefined; // western New Guinea
    case 'Australia':
      return lon > 155 || lon < 110 || lat < -44 ? null : undefined; // outlying islands
    case 'New Zealand':
      return lon < 165 || lon > 179 || lat < -48 ? null : undefined;
    case 'Japan':
      return lat < 30 ? null : undefined; // the southern chains
    case 'Denmark':
      return lon > 14 ? null : undefined; // Bornholm
    default:
      return undefined;
  }
}
