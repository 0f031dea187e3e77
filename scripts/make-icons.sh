#!/usr/bin/env bash
# Renders the program icon resources/rotapass.svg into the PNG sizes of the
# desktop's icon theme (dist/icons/hicolor). Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
id=com.example.Rotapass97
for size in 16 22 24 32 48 64 128 256; do
  dir=dist/icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert -w "$size" -h "$size" resources/rotapass.svg -o "$dir/$id.png"
done
