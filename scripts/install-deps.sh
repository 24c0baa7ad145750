#!/usr/bin/env bash
# Brings every Debian and npm package the project needs. Idempotent: quick when all is present.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake pkg-config git ca-certificates
  qtbase5-dev libqt5webkit5-dev libqt5xmlpatterns5-dev qttools5-dev-tools libqt5svg5-dev qt5-image-formats-plugins
  libopencv-core-dev libopencv-imgproc-dev libopencv-imgcodecs-dev
  libspdlog-dev libminizip-dev zlib1g-dev libbackward-cpp-dev libdw-dev libxml2-dev
  poppler-utils libtiff-tools
  fonts-dejavu-core fonts-noto-cjk fontconfig python3-fonttools
  clang libclang-rt-14-dev
  qttranslations5-l10n
  xvfb xdotool tango-icon-theme
  strace epubcheck zip
)

missing=()
# The machine's own Node.js may come with npm; Debian's npm package conflicts with it.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Page-script libraries, pinned by package-lock.json, copied into the resources at build time.
if [ -f "$here/package-lock.json" ]; then
  if [ ! -d "$here/node_modules" ] || [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
