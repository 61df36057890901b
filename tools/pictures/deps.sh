#!/usr/bin/env bash
# The Debian packages the clue-picture scripts need besides the project's own: renderer,
# compressors, fonts and the spelling list. Node.js and npm come with the project's packages.
set -euo pipefail
exec bash "$(dirname "$0")/../../scripts/deps.sh" librsvg2-bin pngquant optipng fonts-noto-core hunspell hunspell-ar
