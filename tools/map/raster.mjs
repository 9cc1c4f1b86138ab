// Pixel grid of game countries: a pixel belongs to the country whose outline
// holds the pixel's centre.

export function fillMultiPolygon(grid, width, height, multi, value) {
  const edges = [];
  for (const polygon of multi) {
    for (const ring of polygon) {
      for (let i = 0; i < ring.length; i++) {
        const a = ring[i];
        const b = ring[(i + 1) % ring.length];
        if (a[1] !== b[1]) edges.push(a[1] < b[1] ? [a, b] : [b, a]);
      }
    }
  }
  for (let y = 0; y < height; y++) {
    const yc = y + 0.5;
    const xs = [];
    for (const [a, b] of edges) {
      if (yc >= a[1] && yc < b[1]) xs.push(a[0] + ((yc - a[1]) * (b[0] - a[0])) / (b[1] - a[1]));
    }
    xs.sort((p, q) => p - q);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const from = Math.max(0, Math.ceil(xs[k] - 0.5));
      const to = Math.min(width - 1, Math.ceil(xs[k + 1] - 0.5) - 1);
      for (let x = from; x <= to; x++) {
        if (grid[y * width + x] === -1) grid[y * width + x] = value;
      }
    }
  }
}

// Unordered pairs of different countries whose pixels meet, also corner to corner.
export function touchingPairs(grid, width, height) {
  const pairs = new Set();
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const a = grid[y * width + x];
      if (a < 0) continue;
      for (const [dx, dy] of [[1, 0], [0, 1], [1, 1], [-1, 1]]) {
        const nx = x + dx;
        const ny = y + dy;
        if (nx < 0 || nx >= width || ny >= height) continue;
        const b = grid[ny * width + nx];
        if (b >= 0 && b !== a) pairs.add(a < b ? `${a}-${b}` : `${b}-${a}`);
      }
    }
  }
  return pairs;
}

// One line per row: "value count" pairs.
export function runLengthRows(grid, width, height) {
  const rows = [];
  for (let y = 0; y < height; y++) {
    const runs = [];
    let value = grid[y * width];
    let count = 0;
    for (let x = 0; x < width; x++) {
      const v = grid[y * width + x];
      if (v === value) count++;
      else {
        runs.push(`${value} ${count}`);
        value = v;
        count = 1;
      }
    }
    runs.push(`${value} ${count}`);
    rows.push(runs.join(' '));
  }
  return rows;
}
