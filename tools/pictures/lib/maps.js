// Draws a country map for the map clues: the country in a strong colour on grey land and a
// blue sea, in an orthographic view centred on the country. The game starts the picture
// zoomed in by the clue's factor, so the country is fitted into the middle 1/zoom of the
// picture and each zoom-out step shows more of the region around it.
import { createRequire } from 'node:module';
import { geoOrthographic, geoPath, geoArea, geoCentroid, geoDistance } from 'd3-geo';
import { feature, merge } from 'topojson-client';

const require = createRequire(import.meta.url);

export const MAP_STYLE = {
  space: '#16324f',
  sea: '#9fd0f0',
  land: '#d2d2d2',
  coast: '#9a9a9a',
  country: '#e4572e',
  countryEdge: '#8f2a10',
};

let atlas = null;
function loadAtlas() {
  if (!atlas) atlas = require('world-atlas/countries-10m.json');
  return atlas;
}

// Reverses the rings of every polygon that covers more than a hemisphere, and drops the
// slivers with no area. The spherical renderer reads ring order as "inside is on the right";
// a ring stored the other way round means "everything but this island" and floods the whole
// globe, and a sliver of three collinear points can be taken for either.
const SLIVER = 1e-10; // steradians: about 0.004 km², nothing a picture could show

export function repairWinding(geometry) {
  const area = (rings) => geoArea({ type: 'Polygon', coordinates: rings });
  const fixPolygon = (rings) => {
    if (area(rings) > 2 * Math.PI) return rings.map((ring) => ring.slice().reverse());
    return rings;
  };
  const polygons = polygonsOf(geometry).map(fixPolygon).filter((rings) => area(rings) > SLIVER);
  return { type: 'MultiPolygon', coordinates: polygons };
}

function polygonsOf(geometry) {
  if (geometry.type === 'Polygon') return [geometry.coordinates];
  if (geometry.type === 'MultiPolygon') return geometry.coordinates;
  return [];
}

// Outline points of a polygon (thinned) and the cap around them, to measure gaps quickly.
function outlineOf(rings) {
  const ring = rings[0];
  const step = Math.max(1, Math.floor(ring.length / 120));
  const points = ring.filter((_, i) => i % step === 0);
  const centre = geoCentroid({ type: 'Polygon', coordinates: rings });
  const radius = Math.max(...points.map((p) => geoDistance(centre, p)));
  return { points, centre, radius };
}

// Smallest angular distance (radians) between two outlines, or Infinity when their caps are
// already further apart than `limit`.
function outlineGap(a, b, limit) {
  if (geoDistance(a.centre, b.centre) - a.radius - b.radius > limit) return Infinity;
  let best = Infinity;
  for (const p of a.points) for (const q of b.points) best = Math.min(best, geoDistance(p, q));
  return best;
}

// The part of the country to frame: its largest polygon plus every polygon within `reachDeg`
// of one already taken (islands off the coast, an archipelago), leaving out far territories.
export function mainLandmass(geometry, reachDeg) {
  const polys = polygonsOf(geometry)
    .map((rings) => ({ rings, area: geoArea({ type: 'Polygon', coordinates: rings }) }))
    .sort((x, y) => y.area - x.area);
  if (polys.length === 0) throw new Error('country has no polygon');
  polys.forEach((p) => { p.outline = outlineOf(p.rings); });
  const reach = (reachDeg * Math.PI) / 180;
  const taken = [polys[0]];
  let rest = polys.slice(1);
  for (let next = 0; next < taken.length; next += 1) {
    const from = taken[next];
    const near = rest.filter((p) => outlineGap(from.outline, p.outline, reach) <= reach);
    taken.push(...near);
    rest = rest.filter((p) => !near.includes(p));
  }
  return { type: 'MultiPolygon', coordinates: taken.map((t) => t.rings) };
}

// Returns the SVG of the map of the country with ISO numeric id `id` (plus the features in
// `alsoIds`, for leased pieces the atlas keeps apart), `width` × `height` pixels, the
// country fitted with `margin` (a fraction of the box) into the middle 1/zoom of the picture.
export function mapSvg({ id, alsoIds = [], width, height, zoom = 2, reachDeg = 3, margin = 0.1 }) {
  const topo = loadAtlas();
  const geoms = topo.objects.countries.geometries;
  const wanted = geoms.filter((g) => g.id === id || alsoIds.includes(g.properties.name));
  if (!wanted.find((g) => g.id === id)) throw new Error(`the atlas has no country with id ${id}`);
  const country = repairWinding(merge(topo, wanted));
  const land = repairWinding({
    type: 'MultiPolygon',
    coordinates: feature(topo, topo.objects.land).features.flatMap((f) => polygonsOf(f.geometry)),
  });

  const frame = mainLandmass(country, reachDeg);
  const [lon, lat] = geoCentroid(frame);
  const innerW = width / zoom;
  const innerH = height / zoom;
  const boxW = innerW * (1 - 2 * margin);
  const boxH = innerH * (1 - 2 * margin);
  // Fitted and drawn polygon by polygon, so that a polygon the horizon clipping misreads as
  // covering the globe spoils only itself, not the frame of the whole country.
  const projection = geoOrthographic().rotate([-lon, -lat]).precision(0.1).scale(1).translate([0, 0]);
  const unit = boundsOf(projection, frame);
  const k = Math.min(boxW / (unit[1][0] - unit[0][0]), boxH / (unit[1][1] - unit[0][1]));
  projection.scale(k).translate([
    width / 2 - (k * (unit[0][0] + unit[1][0])) / 2,
    height / 2 - (k * (unit[0][1] + unit[1][1])) / 2,
  ]);
  projection.clipExtent([[-2, -2], [width + 2, height + 2]]);

  const path = pathOf(projection);
  const [cx, cy] = projection.translate();
  const r = projection.scale();
  const stroke = Math.max(1.2, width / 900);
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">`,
    `<rect width="${width}" height="${height}" fill="${MAP_STYLE.space}"/>`,
    `<circle cx="${cx.toFixed(1)}" cy="${cy.toFixed(1)}" r="${r.toFixed(1)}" fill="${MAP_STYLE.sea}"/>`,
    `<path d="${path(land) || ''}" fill="${MAP_STYLE.land}" stroke="${MAP_STYLE.coast}" stroke-width="${stroke}" stroke-linejoin="round"/>`,
    `<path d="${path(country) || ''}" fill="${MAP_STYLE.country}" stroke="${MAP_STYLE.countryEdge}" stroke-width="${stroke * 1.5}" stroke-linejoin="round"/>`,
    '</svg>',
  ].join('\n');
}

// Projected bounds of a multipolygon, taken polygon by polygon.
function boundsOf(projection, geometry) {
  const path = geoPath(projection);
  const all = [[Infinity, Infinity], [-Infinity, -Infinity]];
  for (const rings of polygonsOf(geometry)) {
    const b = path.bounds({ type: 'Polygon', coordinates: rings });
    if (!Number.isFinite(b[0][0])) continue;
    all[0][0] = Math.min(all[0][0], b[0][0]);
    all[0][1] = Math.min(all[0][1], b[0][1]);
    all[1][0] = Math.max(all[1][0], b[1][0]);
    all[1][1] = Math.max(all[1][1], b[1][1]);
  }
  return all;
}

// SVG path data of a multipolygon, drawn polygon by polygon (see the fitting above).
function pathOf(projection) {
  const path = geoPath(projection).digits(1);
  return (geometry) => polygonsOf(geometry)
    .map((rings) => path({ type: 'Polygon', coordinates: rings }) || '')
    .join('');
}
