import { test } from 'node:test';
import assert from 'node:assert/strict';
import { geoArea } from 'd3-geo';
import { repairWinding, mainLandmass, mapSvg, MAP_STYLE } from '../lib/maps.js';

// A square of `size` degrees at (lon, lat), its ring in the order the renderer reads as
// "inside" (clockwise seen from above), or reversed.
function square(lon, lat, size, reversed = false) {
  const ring = [[lon, lat], [lon, lat + size], [lon + size, lat + size], [lon + size, lat], [lon, lat]];
  return [reversed ? ring.reverse() : ring];
}

test('a polygon wound the wrong way is turned back into an island, slivers are dropped', () => {
  const island = square(10, 10, 1);
  const inverted = square(20, 20, 1, true);
  const sliver = [[[30, 30], [30.000001, 30], [30.000002, 30], [30, 30]]];
  assert.ok(geoArea({ type: 'Polygon', coordinates: inverted }) > 2 * Math.PI);

  const fixed = repairWinding({ type: 'MultiPolygon', coordinates: [island, inverted, sliver] });
  assert.equal(fixed.coordinates.length, 2);
  for (const rings of fixed.coordinates) {
    const area = geoArea({ type: 'Polygon', coordinates: rings });
    assert.ok(area > 0 && area < 0.001, `area ${area}`);
  }
});

test('the framed landmass keeps islands off the coast and leaves far territories out', () => {
  const mainland = square(0, 0, 5);
  const offshore = square(6, 1, 1); // 1° from the mainland
  const chained = square(8, 1, 0.5); // 1° from the offshore island, 3° from the mainland
  const overseas = square(40, -20, 2);
  const country = { type: 'MultiPolygon', coordinates: [offshore, overseas, mainland, chained] };
  const framed = mainLandmass(country, 1.5).coordinates;
  assert.equal(framed.length, 3);
  assert.deepEqual(framed[0], mainland);
  assert.ok(!framed.some((p) => p === overseas));
});

test('a map centres its country in the middle 1/zoom of the picture', () => {
  const svg = mapSvg({ id: '634', width: 800, height: 600, zoom: 2 }); // Qatar
  const countryPath = svg.split('\n').find((l) => l.includes(`fill="${MAP_STYLE.country}"`));
  const points = [...countryPath.matchAll(/(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)/g)]
    .map((m) => [Number(m[1]), Number(m[2])]);
  const xs = points.map((p) => p[0]);
  const ys = points.map((p) => p[1]);
  // Inside the middle 400 × 300 with the 10% margin, and touching the margin on one axis.
  assert.ok(Math.min(...xs) >= 200 + 39 && Math.max(...xs) <= 600 - 39, `x ${Math.min(...xs)}..${Math.max(...xs)}`);
  assert.ok(Math.min(...ys) >= 150 + 29 && Math.max(...ys) <= 450 - 29, `y ${Math.min(...ys)}..${Math.max(...ys)}`);
  const fillsHeight = Math.max(...ys) - Math.min(...ys) > 300 * 0.8 - 2;
  const fillsWidth = Math.max(...xs) - Math.min(...xs) > 400 * 0.8 - 2;
  assert.ok(fillsHeight || fillsWidth);
});
