#!/usr/bin/env bash
# Renders a sound recipe to mono 16-bit PCM at 44.1 kHz.
#
#   render_effect.sh RECIPE OUTPUT [SHARED_VOICES]
#
# A recipe has one instruction a line, and "#" starts a comment. Times are seconds, gains decibels.
#
#   layer START GAIN CHAIN               A sox effect chain that starts with "synth SECONDS".
#                                        Layers are normalised first, so gains compare directly.
#   voice NAME GAIN CHAIN                Adds a partial to an instrument. In its chain "@" is the
#                                        pitch played and "@2.76" a multiple of it.
#   play START STEP GAIN VOICE NOTE...   Plays notes STEP apart. A note is a name (F#5), hertz,
#                                        a chord (C5+E5) or a rest (-).
#   master CHAIN                         Sox effects for the whole mix, such as reverb.
#   level DB                             Loudness of the loudest tenth of a second (default -20).
#
# Chains may use two envelopes besides sox's own effects: "decay" dies away like something struck,
# and "swell SECONDS" rises for that long and then falls.
#
# Sweep a sine with "FROM/TO" and any other wave with "FROM-TO": sox garbles those on a falling "/".
set -euo pipefail

source=$1 output=$2
. "${BASH_SOURCE%/*}/audio.sh"

readonly RATE=44100
# Layers and the mix stay this far down so that resonant filters and sums cannot clip.
readonly HEADROOM_DB=-24

awk -f "${BASH_SOURCE%/*}/recipe.awk" "${@:3}" "$source" >"$scratch/steps"

level=-20
layers=()
master=()
while IFS=$'\t' read -r step place arguments; do
  read -ra words <<<"$arguments"
  case $step in
    layer)
      file=$scratch/${#layers[@]}.sox
      # Rounding off both ends keeps every layer free of clicks.
      sox -r $RATE -c 1 -n "$file" "${words[@]:2}" highpass -1 25 fade h 0.002 \
        reverse fade h 0.004 reverse norm $HEADROOM_DB gain "${words[1]}" pad "${words[0]}" ||
        fail "sox rejects this chain" "$place"
      layers+=("$file")
      ;;
    master) master+=("${words[@]}") ;;
    level) level=${words[0]} ;;
  esac
done <"$scratch/steps"

((${#layers[@]} > 0)) || fail "it has no layers"
((${#layers[@]} == 1)) || layers=(--combine mix "${layers[@]}")

sox "${layers[@]}" -c 1 "$scratch/mix.sox" norm $HEADROOM_DB pad 0 2 "${master[@]}" ||
  fail "sox rejects the master chain"
trim_tail "$scratch/mix.sox" "$scratch/clip.sox"
write_levelled "$scratch/clip.sox" "$(loudest_moment "$scratch/clip.sox")" "$level" "$output"
