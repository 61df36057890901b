#!/usr/bin/env bash
# Copies the shipped fonts from the Debian font packages into res/fonts/, each family with its
# licence. The logical-name table res/fonts/fonts.json is kept by hand next to them.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/res/fonts"
"$root/tools/art/deps.sh"
mkdir -p "$out"

lemonada=/usr/share/fonts/opentype/lemonada
noto=/usr/share/fonts/truetype/noto
cp "$lemonada/Lemonada-Regular.otf" "$lemonada/Lemonada-SemiBold.otf" "$lemonada/Lemonada-Bold.otf" "$out/"
cp "$noto/NotoSansArabic-Bold.ttf" "$noto/NotoSansArabic-Regular.ttf" "$out/"

# The OFL text as Debian carries it in the package's copyright file (one leading space, "." for
# blank lines), preceded by the family's copyright lines.
licence() {  # licence COPYRIGHT_FILE NOTICE OUTPUT
    {
        printf "%s\nLicensed under the SIL Open Font License, Version 1.1:\n\n" "$2"
        awk '/^License: OFL-1.1$/ && !done {on = 1; next}
             on && !/^ / {on = 0; if (n) done = 1}
             on {sub(/^ /, ""); if ($0 == ".") $0 = ""; print; n++}' "$1"
    } >"$3"
}
licence /usr/share/doc/fonts-lemonada/copyright \
    "Lemonada: Copyright 2015-2018 Mohamed Gaber, 2015-2018 Eduardo Rodríguez Tunni." \
    "$out/Lemonada-OFL.txt"
licence /usr/share/doc/fonts-noto-core/copyright \
    "Noto Sans Arabic: Copyright 2010, 2012-2020 Google Inc., 2015-2020 Google LLC." \
    "$out/NotoSansArabic-OFL.txt"
echo "fonts: $(ls "$out" | tr '\n' ' ')"
