// The SVG picture: a soft sea with a pale shallow-water rim (embedded raster), the 42 countries in
// their continent's muted tone with thin darker borders, the dashed sea lines
// and the continent names (as outlines, so that they look the same wherever
// the picture is drawn).
import fs from 'fs';
import opentype from 'opentype.js';

// By continent number; mid tones on which light and dark label texts both read.
export const CONTINENT_TONES = ['#8a7d5c', '#73855d', '#867a82', '#9a8058', '#80845f', '#967763'];
const BORDER = '#261e16';

// Centre of each continent's name, over open sea and clear of the labels and
// the window's own texts.
const NAME_PLACES = {
  'North America': [52, 238],
  'South America': [336, 528],
  Europe: [306, 290],
  Africa: [556, 408],
  Asia: [650, 62],
  Oceania: [742, 560],
};

const fmt = (v) => (Math.round(v * 10) / 10).toString();

function pathData(multi) {
  let d = '';
  for (const polygon of multi) {
    for (const ring of polygon) {
      d += 'M' + ring.slice(0, -1).map(([x, y]) => `${fmt(x)} ${fmt(y)}`).join('L') + 'Z';
    }
  }
  return d;
}

function loadFont(file) {
  const b = fs.readFileSync(file);
  return opentype.parse(b.buffer.slice(b.byteOffset, b.byteOffset + b.byteLength));
}

// Spaced capitals, one line per word when the name has two, centred on (x, y).
function nameOutline(font, name, [x, y]) {
  const size = 13;
  const tracking = 2.2;
  const words = name.toUpperCase().split(' ');
  const lineHeight = 15;
  let d = '';
  words.forEach((word, i) => {
    const chars = [...word];
    const width =
      chars.reduce((w, ch) => w + font.getAdvanceWidth(ch, size), 0) + tracking * (chars.length - 1);
    let cx = x - width / 2;
    const baseline = y + size * 0.35 + (i - (words.length - 1) / 2) * lineHeight;
    for (const ch of chars) {
      d += font.getPath(ch, cx, baseline, size).toPathData(1);
      cx += font.getAdvanceWidth(ch, size) + tracking;
    }
  });
  return d;
}

// The sea as a raster: its gradient and a soft pale band along the coasts.
// Soft enough to be kept at half size and scaled, and a wide blurred stroke would cost the window
// far more to draw as vectors.
function seaImage({ coast, width, height, render }) {
  const svg = [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width / 2}" height="${height / 2}" viewBox="0 0 ${width} ${height}">`,
    '<defs>',
    '<radialGradient id="sea" cx="50%" cy="45%" r="75%">',
    '<stop offset="0" stop-color="#5a8cbd"/><stop offset="1" stop-color="#3f6f9f"/>',
    '</radialGradient>',
    '<filter id="soft" x="-5%" y="-5%" width="110%" height="110%"><feGaussianBlur stdDeviation="2.2"/></filter>',
    '</defs>',
    `<rect width="${width}" height="${height}" fill="url(#sea)"/>`,
    `<path fill="none" stroke="#b3d0ea" stroke-width="7" stroke-linejoin="round" opacity="0.55" filter="url(#soft)" d="${pathData(coast)}"/>`,
    '</svg>',
  ].join('\n');
  return render(svg).toString('base64');
}

export function drawPicture({ regions, coast, database, lines, width, height, fontFile, render }) {
  const font = loadFont(fontFile);
  const land = regions.map(pathData);
  const names = database.continents.map((c) => nameOutline(font, c.name, NAME_PLACES[c.name]));
  const sea = seaImage({ coast, width, height, render });
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">`,
    `<image width="${width}" height="${height}" xlink:href="data:image/png;base64,${sea}"/>`,
    `<g stroke="${BORDER}" stroke-opacity="0.6" stroke-width="0.7" stroke-linejoin="round">`,
    ...land.map(
      (d, c) => `<path fill="${CONTINENT_TONES[database.countries[c].continent]}" d="${d}"/>`,
    ),
    '</g>',
    '<g stroke="#eef3f8" stroke-width="1.1" stroke-dasharray="4 3" stroke-linecap="round" opacity="0.8">',
    ...lines.flatMap((l) =>
      l.segments.map(
        ([x1, y1, x2, y2]) =>
          `<line x1="${fmt(x1)}" y1="${fmt(y1)}" x2="${fmt(x2)}" y2="${fmt(y2)}"/>`,
      ),
    ),
    '</g>',
    `<path fill="#e4edf6" fill-opacity="0.72" d="${names.join('')}"/>`,
    '</svg>',
    '',
  ].join('\n');
}
