#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under a virtual X server.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
"$root/scripts/install-deps.sh"

start=$(date +%s)
"$root/scripts/build.sh" build
built=$(date +%s)
echo "Build wall time: $((built - start)) s"
"$root/scripts/check-packages.sh" build
command -v ccache >/dev/null && CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}" ccache -s | head -n 6 || true

status=0
tested=$(date +%s)
rm -rf "$root/build/test-results"
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x1024x24' \
  ctest --test-dir build --output-on-failure -j"$(nproc)" || status=$?
"$root/scripts/count-test-cases.sh" "$root/build/test-results"
echo "Test wall time: $(( $(date +%s) - tested )) s"
exit $status
