// How well each seat's label colour reads on each continent's land tone
// (contrast ratio of relative luminances, 1 to 21; large bold text wants 3).

const SEATS = [
  ['magenta', '#ff00ff'], ['cyan', '#00ffff'], ['red', '#ff0000'], ['yellow', '#ffff00'],
  ['white', '#ffffff'], ['green', '#00ff00'], ['black', '#000000'],
];

function luminance(hex) {
  const [r, g, b] = [1, 3, 5].map((i) => {
    const v = parseInt(hex.slice(i, i + 2), 16) / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

export function contrast(a, b) {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

export function readability(labels, database, tones) {
  const rows = ['continent        ' + SEATS.map(([n]) => n.padStart(8)).join('')];
  database.continents.forEach((c, k) => {
    rows.push(
      c.name.padEnd(17) + SEATS.map(([, hex]) => contrast(hex, tones[k]).toFixed(2).padStart(8)).join(''),
    );
  });
  return rows.join('\n');
}
