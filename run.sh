#!/usr/bin/env bash
# Installs what is missing, builds and starts Domiq, optionally with a plan file to open.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build
program="$root/build/bin/Domiq"
if [[ -z "${DISPLAY:-}" ]]; then
  echo "No display found: starting Domiq under a virtual X server (xvfb-run)."
  exec xvfb-run -a -s '-screen 0 1280x1024x24' "$program" "$@"
fi
exec "$program" "$@"
