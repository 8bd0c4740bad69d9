#!/usr/bin/env bash
# Sets up, builds and starts Dumvel. Only Dumvel and the libraries it links are built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh --target dumvel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here. On a machine with a desktop run: build/programs/dumvel"
  exit 0
fi
exec build/programs/dumvel "$@"
