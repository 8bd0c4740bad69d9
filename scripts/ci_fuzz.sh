#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one briefly from its seed inputs.
# FUZZ_SECONDS sets the time per target (default 9, so the nine targets take about a minute and a half);
# extra arguments go to cmake's configure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-9}"
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DBUILD_FUZZ=ON -DBUILD_BENCH=OFF "$@"
targets=(plik_danych konfiguracja slo skany pliki bloki_okien uklad_katalogu wklejanie wzorzec_rtf)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  cp fuzz/korpus/"$t"/* "$work/$t/"
  echo "== fuzz_$t for ${seconds}s"
  if ! "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 \
      -artifact_prefix="$work/crash_$t-" "$work/$t" >"$work/log_$t.txt" 2>&1; then
    status=1
    tail -n 40 "$work/log_$t.txt"
    for crash in "$work"/crash_"$t"-*; do
      [ -e "$crash" ] && { echo "input that failed ($crash):"; od -A x -t x1z "$crash" | head -n 20; }
    done
  else
    tail -n 1 "$work/log_$t.txt"
  fi
done
exit $status
