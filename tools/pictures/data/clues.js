// The picture clues, chosen by hand. Countries are named by ISO code (the Arabic name comes
// from i18n-iso-countries, corrected by NAME_FIXES); drawings by their emoji, looked up in the
// named set. Levels: 1 easy (first packs), 2 medium, 3 hard.

// Countries whose package name is not the one players use, or is too long for the grid.
export const NAME_FIXES = {
  AE: 'الإمارات',
  GB: 'بريطانيا',
  TZ: 'تنزانيا',
};

// Flags. Left out on purpose: near-identical pairs (Chad and Romania, Indonesia and Monaco,
// China and Vietnam, Turkey and Tunisia, Senegal and Cameroon), territories flying another
// country's flag, flags whose emblem writes the country's name, flags changed recently, and
// countries shown as maps below (no country is asked twice).
export const FLAGS = [
  ['EG', 1], ['SA', 1], ['MA', 1], ['JO', 1], ['AE', 1], ['BH', 2], ['LB', 1], ['SD', 1],
  ['SO', 2], ['DJ', 2], ['KM', 3],
  ['TR', 1], ['JP', 1], ['CN', 1], ['IN', 1], ['PK', 1], ['BD', 2], ['NP', 2], ['MY', 2],
  ['SG', 2],
  ['CA', 1], ['AR', 2], ['JM', 2], ['CO', 2],
  ['DE', 1], ['FR', 1], ['ES', 1], ['CH', 1], ['NL', 2], ['DK', 2], ['RU', 2], ['PL', 2],
  ['BE', 2], ['AT', 2], ['AL', 3], ['HR', 3], ['GR', 2], ['IE', 2],
  ['ZA', 2], ['KE', 2], ['GH', 2], ['SN', 2], ['ET', 2], ['TZ', 3], ['RW', 3],
].map(([code, level]) => ({ code, level }));

// Maps: countries with a shape players know and borders nobody in the region disputes.
// `zoom` is the game's starting magnification (the country fills the middle 1/zoom of the
// picture); small countries start closer so that zooming out still reaches their region.
// `also` names pieces the atlas keeps apart from the country they belong to (leased land).
// `reach` (degrees) is how far off the main landmass an island still counts for the framing.
export const MAPS = [
  { code: 'IQ', level: 1 },
  { code: 'KW', level: 2, zoom: 3 },
  { code: 'QA', level: 2, zoom: 3 },
  { code: 'OM', level: 1 },
  { code: 'YE', level: 1 },
  { code: 'TN', level: 2 },
  { code: 'LY', level: 2 },
  { code: 'DZ', level: 2 },
  { code: 'MR', level: 3 },
  { code: 'IT', level: 1 },
  { code: 'PT', level: 2 },
  { code: 'GB', level: 2 },
  { code: 'IS', level: 2 },
  { code: 'NO', level: 2 },
  { code: 'SE', level: 3 },
  { code: 'FI', level: 3 },
  { code: 'MG', level: 2 },
  { code: 'LK', level: 2, zoom: 3 },
  { code: 'NZ', level: 2, reach: 1 },
  { code: 'AU', level: 1 },
  { code: 'ID', level: 2 },
  { code: 'PH', level: 3 },
  { code: 'TH', level: 3 },
  { code: 'MN', level: 3 },
  { code: 'KZ', level: 3, also: ['Baikonur'] },
  { code: 'BR', level: 1 },
  { code: 'CL', level: 2 },
  { code: 'MX', level: 2 },
  { code: 'CU', level: 2, also: ['USNB Guantanamo Bay'] },
  { code: 'NG', level: 3 },
];

// Drawings. kind: shadow (thel/), camera (cam/), zoom (clz/), picture (pic/), double (pic/
// with a second drawing of the same thing from another set). cat: the category of plain
// and doubled pictures, "glint" (في الصورة) for animals and places, "thg" (ما هذا الشيء) for
// things and food. A zoom crop gives its magnification and the point it centres on, as
// fractions of the drawing's box from its top left.
export const DRAWINGS = [
  // Shadows: side views that stay recognisable as a silhouette.
  { kind: 'shadow', name: 'camel', emoji: '🐪', set: 'noto', a: 'جمل', level: 1 },
  { kind: 'shadow', name: 'bat', emoji: '🦇', set: 'noto', a: 'خفاش', level: 1 },
  { kind: 'shadow', name: 'giraffe', emoji: '🦒', set: 'noto', a: 'زرافة', level: 1 },
  { kind: 'shadow', name: 'horse', emoji: '🐎', set: 'noto', a: 'حصان', level: 1 },
  { kind: 'shadow', name: 'rabbit', emoji: '🐇', set: 'noto', a: 'أرنب', level: 1 },
  { kind: 'shadow', name: 'rooster', emoji: '🐓', set: 'noto', a: 'ديك', level: 1 },
  { kind: 'shadow', name: 'shark', emoji: '🦈', set: 'noto', a: 'قرش', level: 1 },
  { kind: 'shadow', name: 'butterfly', emoji: '🦋', set: 'noto', a: 'فراشة', level: 1 },
  { kind: 'shadow', name: 'spider', emoji: '🕷️', set: 'noto', a: 'عنكبوت', level: 1 },
  { kind: 'shadow', name: 'kangaroo', emoji: '🦘', set: 'noto', a: 'كنغر', level: 2 },
  { kind: 'shadow', name: 'dinosaur', emoji: '🦕', set: 'noto', a: 'ديناصور', level: 1 },
  { kind: 'shadow', name: 'dolphin', emoji: '🐬', set: 'noto', a: 'دلفين', level: 1 },
  { kind: 'shadow', name: 'scorpion', emoji: '🦂', set: 'noto', a: 'عقرب', level: 2 },
  { kind: 'shadow', name: 'apple', emoji: '🍎', set: 'noto', a: 'تفاحة', level: 1 },
  { kind: 'shadow', name: 'palm', emoji: '🌴', set: 'noto', a: 'نخلة', level: 1 },
  { kind: 'shadow', name: 'helicopter', emoji: '🚁', set: 'noto', a: 'مروحية', level: 2 },
  { kind: 'shadow', name: 'key', emoji: '🔑', set: 'noto', a: 'مفتاح', level: 1 },
  { kind: 'shadow', name: 'scissors', emoji: '✂️', set: 'noto', a: 'مقص', level: 1 },
  { kind: 'shadow', name: 'violin', emoji: '🎻', set: 'noto', a: 'كمان', level: 2 },
  { kind: 'shadow', name: 'mushroom', emoji: '🍄', set: 'noto', a: 'فطر', level: 2 },

  // Camera: one clear thing whose middle already says something through a small opening.
  { kind: 'camera', name: 'alarm_clock', emoji: '⏰', set: 'noto', a: 'منبه', level: 1 },
  { kind: 'camera', name: 'penguin', emoji: '🐧', set: 'noto', a: 'بطريق', level: 1 },
  { kind: 'camera', name: 'owl', emoji: '🦉', set: 'noto', a: 'بومة', level: 1 },
  { kind: 'camera', name: 'bee', emoji: '🐝', set: 'noto', a: 'نحلة', level: 1 },
  { kind: 'camera', name: 'pineapple', emoji: '🍍', set: 'noto', a: 'أناناس', level: 1 },
  { kind: 'camera', name: 'strawberry', emoji: '🍓', set: 'noto', a: 'فراولة', level: 1 },
  { kind: 'camera', name: 'pizza', emoji: '🍕', set: 'noto', a: 'بيتزا', level: 1 },
  { kind: 'camera', name: 'gift', emoji: '🎁', set: 'noto', a: 'هدية', level: 1 },
  { kind: 'camera', name: 'camera', emoji: '📷', set: 'noto', a: 'كاميرا', level: 1 },
  { kind: 'camera', name: 'cake', emoji: '🎂', set: 'noto', a: 'كعكة', level: 1 },
  { kind: 'camera', name: 'light_bulb', emoji: '💡', set: 'noto', a: 'مصباح', level: 1 },
  { kind: 'camera', name: 'panda', emoji: '🐼', set: 'noto', a: 'باندا', level: 1 },
  { kind: 'camera', name: 'lion', emoji: '🦁', set: 'noto', a: 'أسد', level: 1 },
  { kind: 'camera', name: 'parrot', emoji: '🦜', set: 'noto', a: 'ببغاء', level: 1 },
  { kind: 'camera', name: 'fox', emoji: '🦊', set: 'noto', a: 'ثعلب', level: 1 },

  // Zoom: a close crop of a detailed drawing, still recognisable.
  { kind: 'zoom', name: 'watermelon', emoji: '🍉', set: 'noto', a: 'بطيخ', level: 1, crop: [2.4, 0.5, 0.45] },
  { kind: 'zoom', name: 'zebra', emoji: '🦓', set: 'noto', a: 'حمار وحشي', level: 2, crop: [2.4, 0.55, 0.55] },
  { kind: 'zoom', name: 'tiger', emoji: '🐅', set: 'noto', a: 'نمر', level: 1, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'kiwi', emoji: '🥝', set: 'noto', a: 'كيوي', level: 2, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'grapes', emoji: '🍇', set: 'noto', a: 'عنب', level: 1, crop: [2.4, 0.5, 0.55] },
  { kind: 'zoom', name: 'corn', emoji: '🌽', set: 'noto', a: 'ذرة', level: 1, crop: [2.4, 0.55, 0.4] },
  { kind: 'zoom', name: 'peacock', emoji: '🦚', set: 'noto', a: 'طاووس', level: 1, crop: [2.4, 0.5, 0.4] },
  { kind: 'zoom', name: 'cheese', emoji: '🧀', set: 'noto', a: 'جبن', level: 1, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'chocolate', emoji: '🍫', set: 'noto', a: 'شوكولاتة', level: 2, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'piano', emoji: '🎹', set: 'noto', a: 'بيانو', level: 1, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'hedgehog', emoji: '🦔', set: 'noto', a: 'قنفذ', level: 2, crop: [2.4, 0.5, 0.5] },
  { kind: 'zoom', name: 'avocado', emoji: '🥑', set: 'noto', a: 'أفوكادو', level: 2, crop: [2.4, 0.5, 0.5] },

  // Doubled: a flat drawing first, the detailed one as the second picture.
  { kind: 'double', name: 'car', emoji: '🚗', set: 'twemoji', set2: 'noto', a: 'سيارة', level: 1, cat: 'thg' },
  { kind: 'double', name: 'bicycle', emoji: '🚲', set: 'twemoji', set2: 'noto', a: 'دراجة', level: 1, cat: 'thg' },
  { kind: 'double', name: 'bus', emoji: '🚌', set: 'twemoji', set2: 'noto', a: 'حافلة', level: 1, cat: 'thg' },
  { kind: 'double', name: 'train', emoji: '🚆', set: 'twemoji', set2: 'noto', a: 'قطار', level: 1, cat: 'thg' },
  { kind: 'double', name: 'ship', emoji: '🚢', set: 'twemoji', set2: 'noto', a: 'سفينة', level: 1, cat: 'thg' },
  { kind: 'double', name: 'rocket', emoji: '🚀', set: 'twemoji', set2: 'noto', a: 'صاروخ', level: 1, cat: 'thg' },
  { kind: 'double', name: 'airplane', emoji: '✈️', set: 'twemoji', set2: 'noto', a: 'طائرة', level: 1, cat: 'thg' },
  { kind: 'double', name: 'truck', emoji: '🚚', set: 'twemoji', set2: 'noto', a: 'شاحنة', level: 1, cat: 'thg' },
  { kind: 'double', name: 'tractor', emoji: '🚜', set: 'twemoji', set2: 'noto', a: 'جرار', level: 2, cat: 'thg' },
  { kind: 'double', name: 'castle', emoji: '🏰', set: 'twemoji', set2: 'noto', a: 'قلعة', level: 1, cat: 'glint' },
  { kind: 'double', name: 'mosque', emoji: '🕌', set: 'twemoji', set2: 'noto', a: 'مسجد', level: 1, cat: 'glint' },
  { kind: 'double', name: 'volcano', emoji: '🌋', set: 'twemoji', set2: 'noto', a: 'بركان', level: 1, cat: 'glint' },

  // Plain pictures.
  { kind: 'picture', name: 'cat', emoji: '🐈', set: 'noto', a: 'قطة', level: 1, cat: 'glint' },
  { kind: 'picture', name: 'mouse', emoji: '🐁', set: 'noto', a: 'فأر', level: 1, cat: 'glint' },
  { kind: 'picture', name: 'sheep', emoji: '🐑', set: 'noto', a: 'خروف', level: 1, cat: 'glint' },
  { kind: 'picture', name: 'monkey', emoji: '🐒', set: 'noto', a: 'قرد', level: 1, cat: 'glint' },
  { kind: 'picture', name: 'crocodile', emoji: '🐊', set: 'noto', a: 'تمساح', level: 1, cat: 'glint' },
  { kind: 'picture', name: 'octopus', emoji: '🐙', set: 'noto', a: 'أخطبوط', level: 1, cat: 'glint' },
  { kind: 'picture', name: 'whale', emoji: '🐋', set: 'noto', a: 'حوت', level: 1, cat: 'glint' },
  { kind: 'picture', name: 'duck', emoji: '🦆', set: 'noto', a: 'بطة', level: 1, cat: 'glint' },
  { kind: 'picture', name: 'gorilla', emoji: '🦍', set: 'noto', a: 'غوريلا', level: 2, cat: 'glint' },
  { kind: 'picture', name: 'rhinoceros', emoji: '🦏', set: 'noto', a: 'وحيد القرن', level: 2, cat: 'glint' },
  { kind: 'picture', name: 'banana', emoji: '🍌', set: 'noto', a: 'موزة', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'eggplant', emoji: '🍆', set: 'noto', a: 'باذنجان', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'carrot', emoji: '🥕', set: 'noto', a: 'جزرة', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'onion', emoji: '🧅', set: 'noto', a: 'بصلة', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'olive', emoji: '🫒', set: 'noto', a: 'زيتون', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'honey', emoji: '🍯', set: 'noto', a: 'عسل', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'umbrella', emoji: '☂️', set: 'noto', a: 'مظلة', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'glasses', emoji: '👓', set: 'noto', a: 'نظارة', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'dress', emoji: '👗', set: 'noto', a: 'فستان', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'ruler', emoji: '📏', set: 'noto', a: 'مسطرة', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'crown', emoji: '👑', set: 'noto', a: 'تاج', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'magnet', emoji: '🧲', set: 'noto', a: 'مغناطيس', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'hammer', emoji: '🔨', set: 'noto', a: 'مطرقة', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'ladder', emoji: '🪜', set: 'noto', a: 'سلم', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'broom', emoji: '🧹', set: 'noto', a: 'مكنسة', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'chair', emoji: '🪑', set: 'noto', a: 'كرسي', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'tent', emoji: '⛺', set: 'noto', a: 'خيمة', level: 1, cat: 'thg' },
  { kind: 'picture', name: 'anchor', emoji: '⚓', set: 'noto', a: 'مرساة', level: 2, cat: 'thg' },
  { kind: 'picture', name: 'microscope', emoji: '🔬', set: 'noto', a: 'مجهر', level: 2, cat: 'thg' },
  { kind: 'picture', name: 'scale', emoji: '⚖️', set: 'noto', a: 'ميزان', level: 1, cat: 'thg' },
];

// Sums: [left, operator, right, level]; the answer is the result in words.
export const EQUATIONS = [
  [4, '+', 4, 1], [9, '-', 3, 1], [3, '*', 3, 1], [5, '-', 3, 1],
  [10, '+', 10, 1], [6, '*', 5, 1], [100, '-', 50, 1], [80, '/', 2, 2],
  [35, '+', 35, 2], [40, '*', 2, 2], [180, '/', 2, 2], [25, '*', 4, 2],
].map(([a, op, b, level]) => ({ a, op, b, level }));
