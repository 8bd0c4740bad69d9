#!/usr/bin/env bash
# Configures and builds into build/. "--target NAME" (repeatable) builds only that target and
# what it links; with none, everything is built (the programs, tests, benchmarks). The other
# arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
configure=()
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target)
      targets+=(--target "$2")
      shift 2
      ;;
    *)
      configure+=("$1")
      shift
      ;;
  esac
done
cmake -S . -B build -G Ninja "${configure[@]}"
cmake --build build -j"$(nproc)" "${targets[@]}"
