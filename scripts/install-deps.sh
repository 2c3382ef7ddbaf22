#!/usr/bin/env bash
# Installs the Debian packages of a set that are missing:
#   scripts/install-deps.sh run       building and running the program
#   scripts/install-deps.sh pictures  the same, and ImageMagick for the README pictures
#   scripts/install-deps.sh test      the same, and what the tests need: googletest, clang
#                                     and its runtime for fuzzing, a virtual X server with
#                                     a window manager, xdotool, xwd and ImageMagick
# With nothing missing apt is not touched; without root it says what to install instead.
# apt's own output goes to a log of its own, shown only when apt fails. Every name is the
# same on Debian 12 and 13: libclang-rt-dev is the runtime of the release's clang.
set -euo pipefail
run=(cmake g++ make pkg-config libsdl2-dev console-data)
# The X core fonts: one journey checks the error report on a server that has them.
test=(libgtest-dev googletest clang libclang-rt-dev xvfb evilwm xdotool x11-apps x11-utils
      imagemagick xfonts-base)
case ${1:-} in
  run) packages=("${run[@]}") ;;
  pictures) packages=("${run[@]}" imagemagick) ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  *) echo "usage: scripts/install-deps.sh run|pictures|test" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0
if ((EUID != 0)); then
  update="apt-get update" install="apt-get install --no-install-recommends ${missing[*]}"
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root:" >&2
  # A minimal Debian has su but no sudo.
  if command -v sudo >/dev/null; then
    echo "  sudo $update && sudo $install" >&2
  else
    echo "  su -c '$update && $install'" >&2
  fi
  exit 1
fi

log=$(mktemp "${TMPDIR:-/tmp}/triangle-apt-XXXXXX.log")
# Runs apt-get with its output in the log; when it fails, shows the log's end and stops.
apt_get() {
  echo "+ apt-get $*" >>"$log"
  apt-get "$@" >>"$log" 2>&1 && return
  local status=$?
  echo "apt-get $1 failed (exit code $status); the end of $log:" >&2
  tail -n 20 "$log" >&2
  exit "$status"
}
export DEBIAN_FRONTEND=noninteractive
echo "installing ${missing[*]} (apt's log: $log)"
apt_get update
apt_get install --simulate --no-install-recommends "${missing[@]}"
total=$(grep -c '^Inst ' "$log" || true)
echo "with $((total - ${#missing[@]})) packages they need: $total packages in all"
apt_get install -y --no-install-recommends "${missing[@]}"
