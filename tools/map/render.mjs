// The raster copy of the picture.
import { Resvg } from '@resvg/resvg-js';

export function renderPng(svg) {
  const resvg = new Resvg(svg, {
    fitTo: { mode: 'original' },
    font: { loadSystemFonts: false },
    shapeRendering: 2,
  });
  return resvg.render().asPng();
}
