#!/usr/bin/env bash
# The Debian packages the art scripts use besides the project's own: renderer, audio tools,
# source fonts and the PNG optimiser.
set -euo pipefail
exec bash "$(dirname "$0")/../../scripts/deps.sh" librsvg2-bin sox lame optipng fonts-lemonada fonts-noto-core fontconfig
