#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT
# Plays a script. One with a line "# save: NAME" starts from a copy of the data folder tests/saves/NAME.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
save=$(sed -n 's/^# save: *//p' "$2")
[ -z "$save" ] || cp -r "$(dirname "$0")/../saves/$save/." "$data"
"$1" --data "$data" "$2"
