#!/usr/bin/env bash
# Sets up, builds and starts Dumvel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ ! -x build/register/dumvel ]; then
  echo "Dumvel is not there yet: the build has no main window to start."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here. On a machine with a desktop run: build/register/dumvel"
  exit 0
fi
exec build/register/dumvel "$@"
