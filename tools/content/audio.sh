# What the two sound renderers share. Expects $source to name the file being rendered.

export LC_ALL=C

readonly PEAK_CEILING_DB=-1.5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# fail MESSAGE [PLACE]
fail() {
  echo "${2:-$source}: error: $1" >&2
  exit 1
}

# Repeatable noise, no dither, no chatter short of an error, and the threads left to make.
sox() { command sox -R -D -V1 --single-threaded "$@"; }

# statistic NAME FILE [EFFECT...] prints one figure of sox's stats, over all channels.
statistic() {
  local name=$1 file=$2
  shift 2
  sox "$file" -n "$@" stats -w 0.1 2>&1 |
    awk -v name="$name" 'index($0, name) == 1 { $0 = substr($0, length(name) + 1); print $1 }'
}

# loudest_moment FILE prints the RMS of the loudest tenth of a second, weighted roughly as the ear
# weighs it. The padding lets the meter settle before a short clip starts.
loudest_moment() { statistic 'RMS Pk dB' "$1" pad 1 1 highpass 100 treble +4 1500; }

# write_levelled FILE LOUDNESS TARGET OUTPUT writes 16-bit PCM at the target loudness, or as near
# to it as the peak ceiling allows.
write_levelled() {
  local file=$1 loudness=$2 target=$3 output=$4 gain
  [[ $loudness =~ ^-?[0-9.]+$ ]] || fail "it is silent"
  gain=$(awk -v loudness="$loudness" -v target="$target" -v ceiling=$PEAK_CEILING_DB \
    -v peak="$(statistic 'Pk lev dB' "$file")" \
    'BEGIN { wanted = target - loudness; room = ceiling - peak; print (wanted < room ? wanted : room) }')
  sox "$file" -t wav -e signed-integer -b 16 "$output" gain "$gain"
}

# trim_tail FILE OUTPUT cuts what is 54 dB below the peak from the end, and fades the cut.
trim_tail() { sox "$1" "$2" norm -12 reverse silence 1 1s -66d fade h 0.01 reverse; }
