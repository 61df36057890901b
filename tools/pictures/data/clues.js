// The picture clues, chosen by hand. Countries are named by ISO code (the Arabic name comes
// from i18n-iso-countries, corrected by NAME_FIXES); drawings by their emoji, looked up in the
// named set. Scores: 1 (a child knows it) to 10 (hard); 1–3 easy, 4–6 medium, 7–10 hard.

// Countries whose package name is not the one players use, or is too long for the grid.
export const NAME_FIXES = {
  AE: 'الإمارات',
  GB: 'بريطانيا',
  TZ: 'تنزانيا',
};

// Flags. Left out on purpose (the build refuses the first two): flags that lose a part in grey,
// as the game first shows them (Morocco's star, the bands of the Emirates, Kenya, Ghana,
// Ethiopia and Nepal), flags that look like another in grey (the Netherlands and Austria),
// near-identical pairs (Chad and Romania, Indonesia and Monaco,
// China and Vietnam, Turkey and Tunisia, Senegal and Cameroon), territories flying another
// country's flag, flags whose emblem writes the country's name, flags changed recently, and
// countries shown as maps below (no country is asked twice).
export const FLAGS = [
  ['EG', 2], ['SA', 2], ['JO', 2], ['BH', 5], ['LB', 2], ['SD', 2],
  ['SO', 5], ['DJ', 5], ['KM', 8],
  ['TR', 2], ['JP', 2], ['CN', 2], ['IN', 2], ['PK', 2], ['BD', 5], ['MY', 5],
  ['SG', 5],
  ['CA', 2], ['AR', 5], ['JM', 5], ['CO', 5],
  ['DE', 2], ['FR', 2], ['ES', 2], ['CH', 2], ['DK', 5], ['RU', 5], ['PL', 5],
  ['BE', 5], ['AT', 5], ['AL', 8], ['HR', 8], ['GR', 5], ['IE', 5],
  ['SN', 5], ['TZ', 8], ['RW', 8],
].map(([code, score]) => ({ code, score }));

// Maps: countries with a shape players know and borders nobody in the region disputes.
// `zoom` is the game's starting magnification (the country fills the middle 1/zoom of the
// picture); small countries start closer so that zooming out still reaches their region.
// `also` names pieces the atlas keeps apart from the country they belong to (leased land).
// `reach` (degrees) is how far off the main landmass an island still counts for the framing.
export const MAPS = [
  { code: 'IQ', score: 2 },
  { code: 'KW', score: 5, zoom: 3 },
  { code: 'QA', score: 5, zoom: 3 },
  { code: 'OM', score: 2 },
  { code: 'YE', score: 2 },
  { code: 'TN', score: 5 },
  { code: 'LY', score: 5 },
  { code: 'DZ', score: 5 },
  { code: 'MR', score: 8 },
  { code: 'IT', score: 2 },
  { code: 'PT', score: 5 },
  { code: 'GB', score: 5 },
  { code: 'IS', score: 5 },
  { code: 'NO', score: 5 },
  { code: 'SE', score: 8 },
  { code: 'FI', score: 8 },
  { code: 'MG', score: 5 },
  { code: 'LK', score: 5, zoom: 3 },
  { code: 'NZ', score: 5, reach: 1 },
  { code: 'AU', score: 2 },
  { code: 'ID', score: 5 },
  { code: 'PH', score: 8 },
  { code: 'TH', score: 8 },
  { code: 'MN', score: 8 },
  { code: 'KZ', score: 8, also: ['Baikonur'] },
  { code: 'BR', score: 2 },
  { code: 'CL', score: 5 },
  { code: 'MX', score: 5 },
  { code: 'CU', score: 5, also: ['USNB Guantanamo Bay'] },
  { code: 'NG', score: 8 },
];

// Drawings. kind: shadow (thel/), camera (cam/), zoom (clz/), picture (pic/), double (pic/
// with a second drawing of the same thing from another set). cat: the category of plain
// and doubled pictures, "glint" (في الصورة) for animals and places, "thg" (ما هذا الشيء) for
// things and food. A zoom crop gives its magnification and the point it centres on, as
// fractions of the drawing's box from its top left.
export const DRAWINGS = [
  // Shadows: side views that stay recognisable as a silhouette.
  { kind: 'shadow', name: 'camel', emoji: '🐪', set: 'noto', a: 'جمل', score: 2 },
  { kind: 'shadow', name: 'bat', emoji: '🦇', set: 'noto', a: 'خفاش', score: 2 },
  { kind: 'shadow', name: 'giraffe', emoji: '🦒', set: 'noto', a: 'زرافة', score: 2 },
  { kind: 'shadow', name: 'horse', emoji: '🐎', set: 'noto', a: 'حصان', score: 2 },
  { kind: 'shadow', name: 'rabbit', emoji: '🐇', set: 'noto', a: 'أرنب', score: 2 },
  { kind: 'shadow', name: 'rooster', emoji: '🐓', set: 'noto', a: 'ديك', score: 2 },
  { kind: 'shadow', name: 'shark', emoji: '🦈', set: 'noto', a: 'قرش', score: 2 },
  { kind: 'shadow', name: 'butterfly', emoji: '🦋', set: 'noto', a: 'فراشة', score: 2 },
  { kind: 'shadow', name: 'spider', emoji: '🕷️', set: 'noto', a: 'عنكبوت', score: 2 },
  { kind: 'shadow', name: 'kangaroo', emoji: '🦘', set: 'noto', a: 'كنغر', score: 5 },
  { kind: 'shadow', name: 'dinosaur', emoji: '🦕', set: 'noto', a: 'ديناصور', score: 2 },
  { kind: 'shadow', name: 'dolphin', emoji: '🐬', set: 'noto', a: 'دلفين', score: 2 },
  { kind: 'shadow', name: 'scorpion', emoji: '🦂', set: 'noto', a: 'عقرب', score: 5 },
  { kind: 'shadow', name: 'apple', emoji: '🍎', set: 'noto', a: 'تفاحة', score: 2 },
  { kind: 'shadow', name: 'palm', emoji: '🌴', set: 'noto', a: 'نخلة', score: 2 },
  { kind: 'shadow', name: 'helicopter', emoji: '🚁', set: 'noto', a: 'مروحية', score: 5 },
  { kind: 'shadow', name: 'key', emoji: '🔑', set: 'noto', a: 'مفتاح', score: 2 },
  { kind: 'shadow', name: 'scissors', emoji: '✂️', set: 'noto', a: 'مقص', score: 2 },
  { kind: 'shadow', name: 'violin', emoji: '🎻', set: 'noto', a: 'كمان', score: 5 },
  { kind: 'shadow', name: 'mushroom', emoji: '🍄', set: 'noto', a: 'فطر', score: 5 },

  // Camera: one clear thing whose middle already says something through a small opening.
  { kind: 'camera', name: 'alarm_clock', emoji: '⏰', set: 'noto', a: 'منبه', score: 2 },
  { kind: 'camera', name: 'penguin', emoji: '🐧', set: 'noto', a: 'بطريق', score: 2 },
  { kind: 'camera', name: 'owl', emoji: '🦉', set: 'noto', a: 'بومة', score: 2 },
  { kind: 'camera', name: 'pineapple', emoji: '🍍', set: 'noto', a: 'أناناس', score: 2 },
  { kind: 'camera', name: 'strawberry', emoji: '🍓', set: 'noto', a: 'فراولة', score: 2 },
  { kind: 'camera', name: 'pizza', emoji: '🍕', set: 'noto', a: 'بيتزا', score: 2 },
  { kind: 'camera', name: 'gift', emoji: '🎁', set: 'noto', a: 'هدية', score: 2 },
  { kind: 'camera', name: 'camera', emoji: '📷', set: 'noto', a: 'كاميرا', score: 2 },
  { kind: 'camera', name: 'cake', emoji: '🎂', set: 'noto', a: 'كعكة', score: 2 },
  { kind: 'camera', name: 'light_bulb', emoji: '💡', set: 'noto', a: 'مصباح', score: 2 },
  { kind: 'camera', name: 'panda', emoji: '🐼', set: 'noto', a: 'باندا', score: 2 },
  { kind: 'camera', name: 'lion', emoji: '🦁', set: 'noto', a: 'أسد', score: 2 },
  { kind: 'camera', name: 'parrot', emoji: '🦜', set: 'noto', a: 'ببغاء', score: 2 },
  { kind: 'camera', name: 'fox', emoji: '🦊', set: 'noto', a: 'ثعلب', score: 2 },

  // Zoom: a close crop of a detailed drawing, still recognisable.
  { kind: 'zoom', name: 'watermelon', emoji: '🍉', set: 'noto', a: 'بطيخ', score: 2, crop: [2.4, 0.5, 0.45] },
  { kind: 'zoom', name: 'zebra', emoji: '🦓', set: 'noto', a: 'حمار وحشي', score: 5, crop: [2.4, 0.55, 0.55] },
  { kind: 'zoom', name: 'tiger', emoji: '🐅', set: 'noto', a: 'نمر', score: 2, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'kiwi', emoji: '🥝', set: 'noto', a: 'كيوي', score: 5, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'grapes', emoji: '🍇', set: 'noto', a: 'عنب', score: 2, crop: [2.4, 0.5, 0.55] },
  { kind: 'zoom', name: 'corn', emoji: '🌽', set: 'noto', a: 'ذرة', score: 2, crop: [2.4, 0.55, 0.4] },
  { kind: 'zoom', name: 'peacock', emoji: '🦚', set: 'noto', a: 'طاووس', score: 2, crop: [2.4, 0.5, 0.4] },
  { kind: 'zoom', name: 'cheese', emoji: '🧀', set: 'noto', a: 'جبن', score: 2, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'chocolate', emoji: '🍫', set: 'noto', a: 'شوكولاتة', score: 5, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'piano', emoji: '🎹', set: 'noto', a: 'بيانو', score: 2, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'hedgehog', emoji: '🦔', set: 'noto', a: 'قنفذ', score: 5, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'avocado', emoji: '🥑', set: 'noto', a: 'أفوكادو', score: 5, crop: [2.4, 0.5, 0.5] },

  // Doubled: a flat drawing first, the detailed one as the second picture.
  { kind: 'double', name: 'car', emoji: '🚗', set: 'twemoji', set2: 'noto', a: 'سيارة', score: 2, cat: 'thg' },
  { kind: 'double', name: 'bicycle', emoji: '🚲', set: 'twemoji', set2: 'noto', a: 'دراجة', score: 2, cat: 'thg' },
  { kind: 'double', name: 'bus', emoji: '🚌', set: 'twemoji', set2: 'noto', a: 'حافلة', score: 2, cat: 'thg' },
  { kind: 'double', name: 'train', emoji: '🚆', set: 'twemoji', set2: 'noto', a: 'قطار', score: 2, cat: 'thg' },
  { kind: 'double', name: 'ship', emoji: '🚢', set: 'twemoji', set2: 'noto', a: 'سفينة', score: 2, cat: 'thg' },
  { kind: 'double', name: 'rocket', emoji: '🚀', set: 'twemoji', set2: 'noto', a: 'صاروخ', score: 2, cat: 'thg' },
  { kind: 'double', name: 'airplane', emoji: '✈️', set: 'twemoji', set2: 'noto', a: 'طائرة', score: 2, cat: 'thg' },
  { kind: 'double', name: 'truck', emoji: '🚚', set: 'twemoji', set2: 'noto', a: 'شاحنة', score: 2, cat: 'thg' },
  { kind: 'double', name: 'tractor', emoji: '🚜', set: 'twemoji', set2: 'noto', a: 'جرار', score: 5, cat: 'thg' },
  { kind: 'double', name: 'castle', emoji: '🏰', set: 'twemoji', set2: 'noto', a: 'قلعة', score: 2, cat: 'glint' },
  { kind: 'double', name: 'mosque', emoji: '🕌', set: 'twemoji', set2: 'noto', a: 'مسجد', score: 2, cat: 'glint' },
  { kind: 'double', name: 'volcano', emoji: '🌋', set: 'twemoji', set2: 'noto', a: 'بركان', score: 2, cat: 'glint' },

  // Plain pictures.
  { kind: 'picture', name: 'cat', emoji: '🐈', set: 'noto', a: 'قطة', score: 2, cat: 'glint' },
  { kind: 'picture', name: 'mouse', emoji: '🐁', set: 'noto', a: 'فأر', score: 2, cat: 'glint' },
  { kind: 'picture', name: 'sheep', emoji: '🐑', set: 'noto', a: 'خروف', score: 2, cat: 'glint' },
  { kind: 'picture', name: 'monkey', emoji: '🐒', set: 'noto', a: 'قرد', score: 2, cat: 'glint' },
  { kind: 'picture', name: 'crocodile', emoji: '🐊', set: 'noto', a: 'تمساح', score: 2, cat: 'glint' },
  { kind: 'picture', name: 'octopus', emoji: '🐙', set: 'noto', a: 'أخطبوط', score: 2, cat: 'glint' },
  { kind: 'picture', name: 'whale', emoji: '🐋', set: 'noto', a: 'حوت', score: 2, cat: 'glint' },
  { kind: 'picture', name: 'duck', emoji: '🦆', set: 'noto', a: 'بطة', score: 2, cat: 'glint' },
  { kind: 'picture', name: 'gorilla', emoji: '🦍', set: 'noto', a: 'غوريلا', score: 5, cat: 'glint' },
  { kind: 'picture', name: 'rhinoceros', emoji: '🦏', set: 'noto', a: 'وحيد القرن', score: 5, cat: 'glint' },
  { kind: 'picture', name: 'banana', emoji: '🍌', set: 'noto', a: 'موزة', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'eggplant', emoji: '🍆', set: 'noto', a: 'باذنجان', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'onion', emoji: '🧅', set: 'noto', a: 'بصلة', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'olive', emoji: '🫒', set: 'noto', a: 'زيتون', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'honey', emoji: '🍯', set: 'noto', a: 'عسل', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'umbrella', emoji: '☂️', set: 'noto', a: 'مظلة', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'glasses', emoji: '👓', set: 'noto', a: 'نظارة', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'dress', emoji: '👗', set: 'noto', a: 'فستان', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'ruler', emoji: '📏', set: 'noto', a: 'مسطرة', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'magnet', emoji: '🧲', set: 'noto', a: 'مغناطيس', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'hammer', emoji: '🔨', set: 'noto', a: 'مطرقة', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'ladder', emoji: '🪜', set: 'noto', a: 'سلم', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'broom', emoji: '🧹', set: 'noto', a: 'مكنسة', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'chair', emoji: '🪑', set: 'noto', a: 'كرسي', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'tent', emoji: '⛺', set: 'noto', a: 'خيمة', score: 2, cat: 'thg' },
  { kind: 'picture', name: 'anchor', emoji: '⚓', set: 'noto', a: 'مرساة', score: 5, cat: 'thg' },
  { kind: 'picture', name: 'microscope', emoji: '🔬', set: 'noto', a: 'مجهر', score: 5, cat: 'thg' },
  { kind: 'picture', name: 'scale', emoji: '⚖️', set: 'noto', a: 'ميزان', score: 2, cat: 'thg' },
];

// Sums: [left, operator, right, score]; the answer is the result in words.
export const EQUATIONS = [
  [4, '+', 4, 2], [9, '-', 3, 2], [3, '*', 3, 2], [5, '-', 3, 2],
  [10, '+', 10, 2], [6, '*', 5, 2], [100, '-', 50, 2], [80, '/', 2, 5],
  [35, '+', 35, 5], [40, '*', 2, 5], [180, '/', 2, 5], [25, '*', 4, 5],
].map(([a, op, b, score]) => ({ a, op, b, score }));
