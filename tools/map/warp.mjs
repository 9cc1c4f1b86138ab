// A smooth bend of the plane (thin-plate spline) that carries given anchor
// points exactly onto given targets; between anchors it stays as flat as it
// can, so coastlines keep their shape.

// Miller's cylindrical latitude, in degrees: tames the poles while keeping
// northern lands wide enough for their labels.
export function base([lon, lat]) {
  const phi = (lat * Math.PI) / 180;
  return [lon, ((1.25 * Math.log(Math.tan(Math.PI / 4 + 0.4 * phi))) * 180) / Math.PI];
}

const kernel = (r2) => (r2 === 0 ? 0 : 0.5 * r2 * Math.log(r2));

function solve(matrix, rhs) {
  const n = rhs.length;
  const a = matrix.map((row, i) => [...row, rhs[i]]);
  for (let col = 0; col < n; col++) {
    let pivot = col;
    for (let r = col + 1; r < n; r++) if (Math.abs(a[r][col]) > Math.abs(a[pivot][col])) pivot = r;
    [a[col], a[pivot]] = [a[pivot], a[col]];
    for (let r = 0; r < n; r++) {
      if (r === col) continue;
      const f = a[r][col] / a[col][col];
      for (let k = col; k <= n; k++) a[r][k] -= f * a[col][k];
    }
  }
  return a.map((row, i) => row[n] / row[i]);
}

// sources and targets: arrays of [x, y]; smoothing 0 hits every target.
export function thinPlate(sources, targets, smoothing = 0) {
  const n = sources.length;
  const size = n + 3;
  const m = Array.from({ length: size }, () => new Array(size).fill(0));
  for (let i = 0; i < n; i++) {
    for (let j = 0; j < n; j++) {
      const dx = sources[i][0] - sources[j][0];
      const dy = sources[i][1] - sources[j][1];
      m[i][j] = kernel(dx * dx + dy * dy) + (i === j ? smoothing : 0);
    }
    const row = [1, sources[i][0], sources[i][1]];
    for (let k = 0; k < 3; k++) {
      m[i][n + k] = row[k];
      m[n + k][i] = row[k];
    }
  }
  const pad = [0, 0, 0];
  const wx = solve(m, [...targets.map((t) => t[0]), ...pad]);
  const wy = solve(m, [...targets.map((t) => t[1]), ...pad]);
  return ([x, y]) => {
    let px = wx[n] + wx[n + 1] * x + wx[n + 2] * y;
    let py = wy[n] + wy[n + 1] * x + wy[n + 2] * y;
    for (let i = 0; i < n; i++) {
      const dx = x - sources[i][0];
      const dy = y - sources[i][1];
      const k = kernel(dx * dx + dy * dy);
      px += wx[i] * k;
      py += wy[i] * k;
    }
    return [px, py];
  };
}
