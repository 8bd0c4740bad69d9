#!/usr/bin/env bash
# Sets up, builds and starts Wirlon, the catalogue viewer. Only Wirlon and the libraries it
# links are built. It shows the catalogue file "Inwentarz.kat" that Dumvel publishes into
# the program folder (build/programs/), where both programs are built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh --target wirlon
if [ ! -f build/programs/Inwentarz.kat ]; then
  echo "No catalogue yet: publish one from Dumvel (Pliki > Udostępnij dla programu Katalog > Utwórz plik)."
  echo "Wirlon starts anyway and says that it could not read the file."
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here. On a machine with a desktop run: build/programs/wirlon"
  exit 0
fi
exec build/programs/wirlon
