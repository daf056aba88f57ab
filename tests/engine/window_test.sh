#!/usr/bin/env bash
# window_test.sh BIN
# Opens a real window under Xvfb and clicks in it; and with no display, the game must refuse to run.
set -euo pipefail
bin=$1
if [ -z "${UNDER_XVFB:-}" ]; then
  UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" "$@"
fi

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME ALSOFT_DRIVERS=null
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

if said=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$bin/quorvale" 2>&1); then
  echo "the game ran without a display" && exit 1
fi
grep 'no display' <<<"$said"

printf 'scene Gallery\nexpect "A dialog" 60\n' | "$bin/playtest" --window - &
game=$!
window=$(timeout 60 xdotool search --sync --name Quorvale | head -n 1)

# The script only gets past its `expect` once a click has opened the dialog. Asked to quit before
# that, it fails.
for _ in $(seq 8); do
  sleep 0.5
  xdotool mousemove --window "$window" 80 172 click 1
done
sleep 1
kill -TERM $game
wait $game
