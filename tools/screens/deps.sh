#!/usr/bin/env bash
# The Debian packages the screen tour uses besides the game's own: the SVG renderer for the
# contact sheets and the PNG tools that keep them small.
set -euo pipefail
exec bash "$(dirname "$0")/../../scripts/deps.sh" librsvg2-bin optipng pngquant
