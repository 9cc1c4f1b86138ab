// The two project files the map must agree with: the map database and the
// label layout of the engine.
import fs from 'fs';

// Fields as the game reads them: comma or line end, optional double quotes.
function fields(text) {
  const out = [];
  const re = /\s*(?:"([^"]*)"[^,\n]*|([^,\n]*?))\s*(?:,|\r?\n|$)/gy;
  let m;
  while (re.lastIndex < text.length && (m = re.exec(text))) {
    if (m[0] === '') break;
    if (m[1] === undefined && m[2] === '' && /^\s*\r?\n$/.test(m[0])) continue;
    out.push(m[1] ?? m[2]);
  }
  return out;
}

export function readDatabase(file) {
  const f = fields(fs.readFileSync(file, 'latin1'));
  const continents = [];
  for (let i = 0; i < 6; i++) {
    const [n, name, bonus] = f.slice(i * 3, i * 3 + 3);
    continents[Number(n)] = { name, bonus: Number(bonus) };
  }
  const countries = [];
  for (let i = 0; i < 42; i++) {
    const r = f.slice(18 + i * 9, 18 + i * 9 + 9);
    countries[Number(r[1])] = {
      continent: Number(r[0]),
      name: r[2],
      borders: r.slice(3).map(Number).filter((b) => b >= 0),
    };
  }
  return { continents, countries };
}

// Label rectangles in pixels, by country number, from the engine's table in twips.
export function readLabels(file) {
  const text = fs.readFileSync(file, 'utf8');
  const table = text.match(/kCountryLabelTwips\{\{([\s\S]*?)\}\};/);
  if (!table) throw new Error('label table not found');
  const labels = [...table[1].matchAll(/\{(\d+), (\d+), (\d+), (\d+)\}/g)].map((m) => {
    const [left, top, width, height] = m.slice(1).map(Number);
    return { x: left / 15, y: top / 15, w: width / 15, h: height / 15 };
  });
  if (labels.length !== 42) throw new Error('label table not found');
  return labels;
}
