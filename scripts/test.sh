#!/usr/bin/env bash
# Sets up, builds and runs every test: a brief run of each fuzz target, then the whole
# test suite (window tests run offscreen, no display needed; the few that need a window
# manager start their own X server and openbox). Extra arguments go to
# cmake's configure step of the main build, e.g. -DSANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check_format.sh
scripts/ci_fuzz.sh
scripts/build.sh "$@"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
