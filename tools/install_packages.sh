#!/usr/bin/env bash
# Installs whichever of the Debian packages that the project needs are missing.
set -euo pipefail

packages=(
  # Building
  clang-19 libclang-rt-19-dev llvm-19 clang-format-19 cmake ninja-build ccache mold pkg-config
  # Libraries
  libsdl2-dev libsdl2-image-dev libfreetype-dev libopenal-dev libyaml-cpp-dev nlohmann-json3-dev libfmt-dev
  zlib1g-dev liblz4-dev libssl-dev libcurl4-openssl-dev ca-certificates libegl1 libgl1 libgl1-mesa-dri
  # Content
  librsvg2-bin sox abcmidi fluidsynth timgm6mb-soundfont fonts-dosis
  # Tests
  libgtest-dev libbenchmark-dev libcpp-httplib-dev xvfb xauth xdotool
)

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing ${missing[*]}"
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
