#!/usr/bin/env bash
# Lists every drawing under a folder, sorted by name. An unchanged index keeps its timestamp.
#
#   index_sprites.sh ART_FOLDER INDEX
set -euo pipefail
export LC_ALL=C

art=$1 index=$2
part=$index.$$.part
trap 'rm -f "$part"' EXIT

if [[ -d $art ]]; then
  find "$art" -type f -name '*.svg' -printf '%P\n'
fi | awk -v folder="$art" -f "${BASH_SOURCE%/*}/sprites.awk" | sort >"$part"

cmp -s "$part" "$index" || mv -f "$part" "$index"
