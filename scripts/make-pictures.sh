#!/usr/bin/env bash
# Renders the README pictures from the real program in the headless host:
# docs/title-screen.png and docs/solved-triangle.png, scaled up 2x without smoothing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh pictures
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target make_pictures >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/tools/make_pictures "$work"
mkdir -p docs
for name in title-screen solved-triangle; do
  convert "$work/$name.ppm" -scale 200% -strip "docs/$name.png"
  echo "docs/$name.png"
done
