#!/usr/bin/env bash
# Renders an ABC score to stereo 16-bit PCM at 32 kHz.
#
#   render_score.sh SCORE OUTPUT SOUNDFONT
#
# Two comment lines in the score steer the rendering:
#
#   % loop        Cut at the end of the last bar, and fold what still rings over the start, so that
#                 the piece repeats without a seam. It must keep to one tempo and one metre.
#   % level DB    Loudness (default -20): of a loop, its average; otherwise its loudest moment.
set -euo pipefail

source=$1 output=$2 soundfont=$3
. "${BASH_SOURCE%/*}/audio.sh"

readonly RATE=32000
readonly TAIL_SECONDS=4

# Prints the length in samples of the bars that hold the notes of a MIDI file.
loop_samples() {
  mftext "$1" | awk -F '[ =,/]+' -v rate=$RATE '
    /^Header/ { ticks_per_quarter = $NF }
    /Tempo/ { seconds_per_quarter = $NF / 1e6 }
    /Time signature/ { bar = 4 * ticks_per_quarter * $5 / $6 }
    /Note on/ && $NF > 0 && $2 > last { last = $2 }
    END { printf "%.0f\n", (int(last / bar) + 1) * bar / ticks_per_quarter * seconds_per_quarter * rate }'
}

# abc2midi carries on past a wrong note or a short bar, and only says so.
if ! report=$(abc2midi "$source" -o "$scratch/score.mid" 2>&1) ||
  grep -E '^(Error|Warning)' <<<"$report" >&2 || [[ ! -s $scratch/score.mid ]]; then
  fail "abc2midi rejects the score"
fi

fluidsynth -q -n -i -f /dev/null -R 0 -C 0 -g 0.2 -r $RATE -O float -T wav -F "$scratch/dry.wav" \
  "$soundfont" "$scratch/score.mid"
sox "$scratch/dry.wav" "$scratch/wet.sox" norm -12 pad 0 $TAIL_SECONDS highpass 35 \
  reverb 45 60 75 100 12 -4

level=$(awk '$1 == "%" && $2 == "level" { level = $3 } END { print (level == "" ? -20 : level) }' "$source")
clip=$scratch/clip.sox

if grep -q '^% loop *$' "$source"; then
  samples=$(loop_samples "$scratch/score.mid")
  sox "$scratch/wet.sox" "$scratch/tail.sox" trim "${samples}s"
  sox --combine mix "$scratch/wet.sox" "$scratch/tail.sox" "$clip" trim 0 "${samples}s"
  write_levelled "$clip" "$(statistic 'RMS lev dB' "$clip")" "$level" "$output"
else
  trim_tail "$scratch/wet.sox" "$clip"
  write_levelled "$clip" "$(loudest_moment "$clip")" "$level" "$output"
fi
