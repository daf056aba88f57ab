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

# The script only gets as far as printing the tree once a click has opened the dialog.
seen=$XDG_DATA_HOME/tree
"$bin/playtest" --window - >"$seen" <<<$'scene Gallery\nexpect "A dialog" 120\ntree' &
game=$!
until [ -s "$seen" ]; do
  kill -0 $game
  xdotool search --name Quorvale mousemove --window %1 80 172 click 1 2>/dev/null || true
  sleep 0.3
done
kill -TERM $game
wait $game
