// Builds the Kordanth map from Natural Earth geography (public domain, as
// packaged in world-atlas): data/map.svg, data/map.png and data/map_regions.txt,
// the region grid the tests read. Run: npm ci && node make_map.mjs
import fs from 'fs';
import path from 'path';
import { fileURLToPath } from 'url';
import * as topojson from 'topojson-client';
import * as simplify from 'topojson-simplify';
import { Delaunay } from 'd3-delaunay';
import polygonClipping from 'polygon-clipping';

import { ANCHORS, ASSIGN, SEEDS, SHAPE_ANCHORS, WARP_OF_COUNTRY, overridePiece } from './regions.mjs';
import { base, thinPlate } from './warp.mjs';
import { fillMultiPolygon, runLengthRows, touchingPairs } from './raster.mjs';
import { readDatabase, readLabels } from './sources.mjs';
import { CONTINENT_TONES, drawPicture } from './picture.mjs';
import { readability } from './contrast.mjs';
import { renderPng } from './render.mjs';
import { seaLines } from './sea_lines.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const WIDTH = 912;
const HEIGHT = 585;

const database = readDatabase(path.join(root, 'data/database.txt'));
const labels = readLabels(path.join(root, 'src/model/label_layout.h'));
const centre = (c) => [labels[c].x + labels[c].w / 2, labels[c].y + labels[c].h / 2];

// ---- geography ----
const topology = JSON.parse(
  fs.readFileSync(path.join(here, 'node_modules/world-atlas/countries-50m.json')),
);
const simplified = simplify.simplify(simplify.presimplify(topology), 0.005);
const world = topojson.feature(simplified, simplified.objects.countries);

const warps = {};
for (const name of ['americas', 'oldworld', 'oceania']) {
  const members = Object.keys(ANCHORS).map(Number).filter((c) => WARP_OF_COUNTRY(c) === name);
  const sources = members.map((c) => base(ANCHORS[c]));
  const targets = members.map(centre);
  for (const [lon, lat, x, y] of SHAPE_ANCHORS) {
    const nearest = members.reduce((m, c) => Math.min(m, Math.hypot(centre(c)[0] - x, centre(c)[1] - y)), Infinity);
    if (nearest > 60) continue;
    sources.push(base([lon, lat]));
    targets.push([x, y]);
  }
  warps[name] = thinPlate(sources, targets);
}

function ringCentre(ring) {
  let sx = 0;
  let sy = 0;
  for (const [x, y] of ring) {
    sx += x;
    sy += y;
  }
  return [sx / ring.length, sy / ring.length];
}

// Pieces of land, already on the map, keyed by game country or shared list.
const pieces = new Map();
for (const feature of world.features) {
  if (!feature.geometry) continue;
  const name = feature.properties.name;
  const polygons =
    feature.geometry.type === 'Polygon' ? [feature.geometry.coordinates] : feature.geometry.coordinates;
  for (const polygon of polygons) {
    const [lon, lat] = ringCentre(polygon[0]);
    let target = overridePiece(name, lon, lat);
    if (target === null) continue;
    if (target === undefined) target = ASSIGN.get(name);
    if (target === undefined) continue;
    const warpName = WARP_OF_COUNTRY(Array.isArray(target) ? target[0] : target);
    const warp = warps[warpName];
    // Eurasia's far east lies past the date line, and so do the western Aleutians.
    const unwrap = (x) =>
      warpName === 'oldworld' && x < -100 ? x + 360 : warpName === 'americas' && x > 100 ? x - 360 : x;
    const placed = polygon.map((ring) => ring.map(([x, y]) => warp(base([unwrap(x), y]))));
    const key = Array.isArray(target) ? target.join(',') : String(target);
    if (!pieces.has(key)) pieces.set(key, []);
    pieces.get(key).push(placed);
  }
}

// ---- game countries ----
const shapes = Array.from({ length: 42 }, () => []);
for (const [key, land] of pieces) {
  const owners = key.split(',').map(Number);
  if (owners.length === 1) {
    shapes[owners[0]].push(...land);
    continue;
  }
  const voronoi = Delaunay.from(owners.map((c) => SEEDS[c] ?? centre(c))).voronoi([-400, -400, WIDTH + 400, HEIGHT + 400]);
  owners.forEach((owner, i) => {
    const cell = voronoi.cellPolygon(i);
    const part = polygonClipping.intersection(land, [[cell]]);
    shapes[owner].push(...part);
  });
}
const regions = shapes.map((land) => (land.length ? polygonClipping.union(...land.map((p) => [p])) : []));

const grid = new Int8Array(WIDTH * HEIGHT).fill(-1);
regions.forEach((multi, c) => fillMultiPolygon(grid, WIDTH, HEIGHT, multi, c));

// ---- checks against the database and the labels ----
const touching = touchingPairs(grid, WIDTH, HEIGHT);
const borders = new Set();
database.countries.forEach((country, c) =>
  country.borders.forEach((b) => borders.add(c < b ? `${c}-${b}` : `${b}-${c}`)),
);
const report = [];
for (const pair of touching) if (!borders.has(pair)) report.push(`touch but not neighbours: ${pair}`);
const missing = [...borders].filter((p) => !touching.has(p));
for (let c = 0; c < 42; c++) {
  const [cx, cy] = centre(c);
  const at = grid[Math.floor(cy) * WIDTH + Math.floor(cx)];
  const share = (w, h) => {
    let own = 0;
    let all = 0;
    for (let py = Math.round(cy - h / 2); py < Math.round(cy + h / 2); py++) {
      for (let px = Math.round(cx - w / 2); px < Math.round(cx + w / 2); px++) {
        own += grid[py * WIDTH + px] === c;
        all++;
      }
    }
    return Math.round((100 * own) / all);
  };
  // The window centres a text about 44 x 20 pixels in the label.
  const text = share(Math.min(44, labels[c].w), 20);
  if (at !== c || text < 75) report.push(`label ${c}: centre on ${at}, text ${text}% and label ${share(labels[c].w, labels[c].h)}% on own land`);
}
const lines = seaLines(grid, WIDTH, HEIGHT, missing);
console.log(report.join('\n'));
console.log(`sea lines: ${missing.join(' ')}`);

// ---- outputs ----
const svg = drawPicture({
  regions,
  coast: polygonClipping.union(...regions.filter((r) => r.length)),
  database,
  lines,
  width: WIDTH,
  height: HEIGHT,
  fontFile: path.join(here, 'node_modules/@fontsource/cinzel/files/cinzel-latin-600-normal.woff'),
  render: renderPng,
});
console.log(readability(labels, database, CONTINENT_TONES));
fs.writeFileSync(path.join(root, 'data/map.svg'), svg);
fs.writeFileSync(path.join(root, 'data/map.png'), renderPng(svg));

const text = [
  '# Kordanth map regions, made by tools/map/make_map.mjs: do not edit.',
  `size ${WIDTH} ${HEIGHT}`,
  ...lines.map((l) => `sea ${l.a} ${l.b} ${l.segments.map((s) => s.map((v) => v.toFixed(1)).join(' ')).join(' ')}`),
  'grid',
  ...runLengthRows(grid, WIDTH, HEIGHT),
];
fs.writeFileSync(path.join(root, 'data/map_regions.txt'), text.join('\n') + '\n');
