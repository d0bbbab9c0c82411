#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Idempotent: quiet when everything is present; refreshes the package lists only
# when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libepoxy-dev libglm-dev libbullet-dev nlohmann-json3-dev
  libcrypto++-dev libcurl4-openssl-dev libvorbis-dev
  libgl1-mesa-dri libegl1 libgles2 libegl-mesa0
  fonts-dejavu-core fonts-wqy-microhei fonts-comfortaa
  xvfb xauth desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
