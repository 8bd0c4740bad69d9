#!/usr/bin/env bash
# The two start commands build only the program they start: each runs against a stand-in
# for cmake that records its calls, without a display, and must ask for that one target and
# name the program's place in the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$CALLS"
STUB
# Every package counts as installed, so the set-up step installs nothing.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
echo "install ok installed"
STUB
chmod +x "$work/bin/cmake" "$work/bin/dpkg-query"
status=0
for case in "run.sh dumvel" "run_wirlon.sh wirlon"; do
  read -r script program <<<"$case"
  export CALLS="$work/calls_$program"
  : >"$CALLS"
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" "$root/scripts/$script")"
  builds="$(grep -- '--build' "$CALLS" || true)"
  if [ "$(grep -c -- '--build' "$CALLS")" != 1 ] || ! grep -q -- "--target $program\$" <<<"$builds"; then
    echo "$script builds more than $program: $builds"
    status=1
  fi
  if ! grep -q "build/programs/$program" <<<"$out"; then
    echo "$script does not name build/programs/$program: $out"
    status=1
  fi
done
exit $status
