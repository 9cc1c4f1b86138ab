// Dashed lines over the sea for neighbours whose land does not meet: each
// joins the nearest coasts of the two countries, across the map's side edge
// when that way is shorter (Alaska and the far east of Asia).

function coastPixels(grid, width, height, c) {
  const out = [];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (grid[y * width + x] !== c) continue;
      const sea = [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => {
        const nx = x + dx;
        const ny = y + dy;
        return nx < 0 || ny < 0 || nx >= width || ny >= height || grid[ny * width + nx] === -1;
      });
      if (sea) out.push([x + 0.5, y + 0.5]);
    }
  }
  return out;
}

export function seaLines(grid, width, height, pairs) {
  return pairs.map((pair) => {
    const [a, b] = pair.split('-').map(Number);
    const from = coastPixels(grid, width, height, a);
    const to = coastPixels(grid, width, height, b);
    let best = { d: Infinity };
    for (const p of from) {
      for (const q of to) {
        const dy = q[1] - p[1];
        for (const shift of [0, width, -width]) {
          const dx = q[0] + shift - p[0];
          const d = dx * dx + dy * dy;
          if (d < best.d) best = { d, p, q, shift };
        }
      }
    }
    const { p, q, shift } = best;
    if (shift === 0) return { a, b, segments: [[p[0], p[1], q[0], q[1]]] };
    // Leaves one side of the map and comes back on the other.
    const qx = q[0] + shift;
    const edge = shift > 0 ? width : 0;
    const t = (edge - p[0]) / (qx - p[0]);
    const yEdge = p[1] + t * (q[1] - p[1]);
    return {
      a,
      b,
      segments: [
        [p[0], p[1], edge, yEdge],
        [width - edge, yEdge, q[0], q[1]],
      ],
    };
  });
}
