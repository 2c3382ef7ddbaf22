#!/usr/bin/env bash
# Installs the Debian packages of a set that are missing:
#   scripts/install-deps.sh run       building and running the program
#   scripts/install-deps.sh pictures  the same, and ImageMagick for the README pictures
#   scripts/install-deps.sh test      the same, and what the tests need: googletest, clang
#                                     and its runtime for fuzzing, a virtual X server with
#                                     a window manager, xdotool, xwd and ImageMagick
# With nothing missing apt is not touched; without root it says what to install instead.
set -euo pipefail
# The X core fonts are what the system's message box draws its text with.
run=(cmake g++ make pkg-config libsdl2-dev console-data xfonts-base)
case ${1:-} in
  run) packages=("${run[@]}") ;;
  pictures) packages=("${run[@]}" imagemagick) ;;
  test) packages=("${run[@]}" libgtest-dev googletest clang libclang-rt-14-dev
                  xvfb evilwm xdotool x11-apps x11-utils imagemagick) ;;
  *) echo "usage: scripts/install-deps.sh run|pictures|test" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0
if ((EUID != 0)); then
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
