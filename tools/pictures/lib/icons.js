// Looks up one emoji drawing in the installed open-licensed sets and returns it as an SVG
// fragment with its own view box, ready to be placed inside a larger picture.
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { getIconData, iconToSVG, replaceIDs } from '@iconify/utils';

const require = createRequire(import.meta.url);

// Set name → npm package. Iconify sets name their drawings by slug ("camel"); Twemoji's files
// are named by code point ("1f42a.svg").
const PACKAGES = {
  noto: '@iconify-json/noto',
  twemoji: '@twemoji/svg',
};

const iconSets = {};
function iconSet(set) {
  if (!iconSets[set]) iconSets[set] = require(`${PACKAGES[set]}/icons.json`);
  return iconSets[set];
}

let idCounter = 0;

// Returns { viewBox: [x, y, w, h], body } for drawing `name` of `set`, or throws naming what
// is missing.
export function loadIcon(set, name) {
  if (!PACKAGES[set]) throw new Error(`unknown drawing set '${set}'`);
  let viewBox;
  let body;
  if (set === 'twemoji') {
    let file;
    try {
      file = require.resolve(`${PACKAGES.twemoji}/${name}.svg`);
    } catch {
      throw new Error(`${PACKAGES.twemoji} has no drawing '${name}'`);
    }
    const svg = readFileSync(file, 'utf8');
    const vb = /viewBox="([^"]+)"/.exec(svg);
    viewBox = vb ? vb[1].split(/[\s,]+/).map(Number) : [0, 0, 36, 36];
    body = svg.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
  } else {
    const data = getIconData(iconSet(set), name);
    if (!data) throw new Error(`${PACKAGES[set]} has no drawing '${name}'`);
    const svg = iconToSVG(data);
    viewBox = svg.attributes.viewBox.split(' ').map(Number);
    body = svg.body;
  }
  // Keep the ids of gradients and clip paths apart should two drawings share a picture.
  idCounter += 1;
  body = replaceIDs(body, `${set}${idCounter}_`);
  return { viewBox, body };
}

// The iconify name of the drawing for an emoji character, from the set's own code point table.
export function iconNameForEmoji(set, emoji) {
  const chars = require(`${PACKAGES[set]}/chars.json`);
  const cps = [...emoji].map((c) => c.codePointAt(0).toString(16)).filter((h) => h !== 'fe0f');
  return chars[cps.join('-')] || null;
}
