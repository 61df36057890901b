// The SVG compositions of the clue pictures other than maps: one drawing centred on a soft
// background (plain, doubled and camera pictures), alone on transparency (shadows, which the
// game tints into a silhouette), a close crop (zoom), a flag, and a sum on a chalkboard.

export const PICTURE_W = 936;
export const PICTURE_H = 702;

// Soft backgrounds; the drawing's own colours stay the strongest thing in the picture.
const PASTELS = ['#fde2e4', '#e2ece9', '#dfe7fd', '#fff1c1', '#e8dff5', '#d7f0f7', '#fce1c8', '#e4f4d4'];

// A stable pastel for a picture name, so a rebuild gives the same file.
export function pastelFor(name) {
  let h = 0;
  for (const ch of name) h = (h * 31 + ch.codePointAt(0)) % 1000003;
  return PASTELS[h % PASTELS.length];
}

function open(width, height) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">`;
}

function background(colour) {
  return `<defs><radialGradient id="bg" cx="50%" cy="45%" r="75%">`
    + `<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="${colour}"/></radialGradient></defs>`
    + `<rect width="${PICTURE_W}" height="${PICTURE_H}" fill="url(#bg)"/>`;
}

// Places `icon` so that its view box, `size` pixels on its longer side, is centred on (cx, cy).
function place(icon, size, cx, cy) {
  const [vx, vy, vw, vh] = icon.viewBox;
  const k = size / Math.max(vw, vh);
  const w = vw * k;
  const h = vh * k;
  return `<svg x="${(cx - w / 2).toFixed(2)}" y="${(cy - h / 2).toFixed(2)}" width="${w.toFixed(2)}" `
    + `height="${h.toFixed(2)}" viewBox="${vx} ${vy} ${vw} ${vh}" overflow="hidden">${icon.body}</svg>`;
}

// One thing centred on a soft background, as tall as most of the frame.
export function plainSvg(icon, colour, scale = 0.82) {
  return open(PICTURE_W, PICTURE_H) + background(colour)
    + place(icon, PICTURE_H * scale, PICTURE_W / 2, PICTURE_H / 2) + '</svg>';
}

// The thing alone on transparency, large: the game fills its shape with one tint.
export function shadowSvg(icon) {
  return open(PICTURE_W, PICTURE_H) + place(icon, PICTURE_H * 0.92, PICTURE_W / 2, PICTURE_H / 2) + '</svg>';
}

// A square flag (Switzerland) square in the middle of the frame, not stretched to 4 : 3.
export function squareFlagSvg(flagSvg) {
  const side = Math.round(PICTURE_H * 0.9);
  const data = Buffer.from(flagSvg).toString('base64');
  return open(PICTURE_W, PICTURE_H) + `<rect width="${PICTURE_W}" height="${PICTURE_H}" fill="#eef1f4"/>`
    + `<image x="${(PICTURE_W - side) / 2}" y="${(PICTURE_H - side) / 2}" width="${side}" height="${side}" `
    + `href="data:image/svg+xml;base64,${data}"/></svg>`;
}

// A close crop: the drawing `zoom` times its plain size, with the point (fx, fy) of its view
// box (fractions from its top left) in the middle of the picture.
export function zoomSvg(icon, colour, zoom, fx, fy) {
  const size = PICTURE_H * 0.82 * zoom;
  const cx = PICTURE_W / 2 - (fx - 0.5) * size;
  const cy = PICTURE_H / 2 - (fy - 0.5) * size;
  return open(PICTURE_W, PICTURE_H) + background(colour) + place(icon, size, cx, cy) + '</svg>';
}

// A sum on a chalkboard, read right to left as Arabic school books write it: the first number
// on the right, the question mark on the left ("؟ = ٤ + ٣" on screen, read "٣ + ٤ = ؟"); each
// number keeps its digits in their usual order. With `solved`, the question mark gives way to
// the worked result, in another colour; both pictures use the same size so that the game's
// cross-fade from one to the other stays still.
const ARABIC_DIGITS = '٠١٢٣٤٥٦٧٨٩';
export function arabicDigits(n) {
  return String(n).replace(/[0-9]/g, (d) => ARABIC_DIGITS[Number(d)]);
}

export const OPERATORS = { '+': '+', '-': '−', '*': '×', '/': '÷' };

export function solve(a, op, b) {
  const result = { '+': a + b, '-': a - b, '*': a * b, '/': a / b }[op];
  if (result === undefined) throw new Error(`unknown operator '${op}'`);
  if (!Number.isInteger(result) || result < 0) throw new Error(`${a} ${op} ${b} is not a whole number`);
  return result;
}

export function equationSvg(a, op, b, solved = false) {
  const result = solve(a, op, b);
  const rhs = solved
    ? `<tspan fill="#ffd166">${arabicDigits(result)}</tspan>`
    : '<tspan fill="#ffffff">؟</tspan>';
  // Set in screen order, left to right, so that no bidi rule can reorder the numbers.
  const text = `${rhs} = ${arabicDigits(b)} ${OPERATORS[op]} ${arabicDigits(a)}`;
  // Glyph widths in em (digits and operators about 0.62, blanks 0.27), measured on renders
  // of this font, rounded up: the longer of the two right-hand sides sets one size for both
  // pictures, leaving a margin of about a tenth of the board on each side.
  const digits = String(a).length + String(b).length + Math.max(1, String(result).length);
  const em = 0.62 * (digits + 2) + 4 * 0.27;
  const size = Math.min(170, Math.floor((0.95 * PICTURE_W) / em));
  return open(PICTURE_W, PICTURE_H)
    + '<defs><radialGradient id="board" cx="50%" cy="40%" r="80%">'
    + '<stop offset="0" stop-color="#3d7263"/><stop offset="1" stop-color="#1f4238"/></radialGradient></defs>'
    + `<rect width="${PICTURE_W}" height="${PICTURE_H}" fill="url(#board)"/>`
    + `<text x="${PICTURE_W / 2}" y="${PICTURE_H / 2}" dominant-baseline="central" text-anchor="middle" `
    + `font-family="Noto Sans Arabic" font-weight="bold" font-size="${size}" fill="#f4f4f0" `
    + `direction="ltr" unicode-bidi="bidi-override">${text}</text></svg>`;
}
