#!/usr/bin/env bash
# Installs the Debian packages Domiq needs to build, run and test; only what is missing.
# scripts/check-packages.sh checks after each build that nothing else was used.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config lld
  libwxgtk3.2-dev
  libboost-dev
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev libtbb-dev
  # Debian 12 ships NCollection_AliasedArray.hxx, which the foundation headers include, only in this package
  libocct-visualization-dev
  libgl-dev libglu1-mesa-dev libglew-dev libgl1-mesa-dri
  uuid-dev
  libfreetype-dev libfontconfig-dev
  libssl-dev
  libcurl4-openssl-dev
  libhunspell-dev hunspell-en-us
  libxerces-c-dev xsdcxx
  ruby-dev
  libgtest-dev libgmock-dev
  xvfb xauth
)

# --list prints the packages, one a line (the package check reads them).
if [[ "${1:-}" == "--list" ]]; then
  printf '%s\n' "${PACKAGES[@]}"
  exit 0
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

SUDO=()
[[ $(id -u) -eq 0 ]] || SUDO=(sudo)
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
