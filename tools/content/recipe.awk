# Expands a sound recipe (see render_effect.sh) into plain steps, one a line, fields split by tabs:
#
#   layer PLACE START GAIN CHAIN
#   master PLACE CHAIN
#   level PLACE DB

function fail(message) {
  print place ": error: " message > "/dev/stderr"
  exit 1
}

function number(text) {
  if (text !~ /^[-+]?[0-9]*\.?[0-9]+$/) fail("expected a number, found \"" text "\"")
  return text + 0
}

function fields_from(first,    text, i) {
  if (first > NF) fail("the line is incomplete")
  for (i = first; i <= NF; i++) text = text (i > first ? " " : "") $i
  return text
}

# A note name such as C5, F#4 or Bb3, or a frequency in hertz.
function hertz(note,    semitone) {
  if (note !~ /^[A-G][#b]?[0-9]$/) return number(note)
  semitone = index("C D EF G A B", substr(note, 1, 1)) - 1 + (note ~ /#/) - (note ~ /b/)
  return 440 * 2 ^ (substr(note, length(note)) - 4 + (semitone - 9) / 12)
}

function tuned(chain, pitch,    ratio) {
  while (match(chain, /@[0-9.]*/)) {
    ratio = RLENGTH > 1 ? substr(chain, RSTART + 1, RLENGTH - 1) : 1
    chain = substr(chain, 1, RSTART - 1) (pitch * ratio) substr(chain, RSTART + RLENGTH)
  }
  return chain
}

# The shorthand envelopes need the length that the chain's first synth was given.
function with_envelopes(chain,    word, count, seconds, lowered, i, text) {
  count = split(chain, word, " ")
  if (word[1] != "synth") fail("a chain starts with synth")
  seconds = number(word[2])
  for (i = 1; i <= count; i++) {
    # Oscillators run at full scale, where a filter's overshoot would clip.
    if (word[i] ~ /pass$/ && !lowered++) text = text " gain -18"
    if (word[i] == "decay") {
      # Sox's logarithmic fade falls 100 dB, of which only the first half is heard.
      text = text " pad 0 " seconds " fade l 0 -0 " (2 * seconds - 0.001) " trim 0 " seconds
    } else if (word[i] == "swell") {
      i++
      text = text " fade h " number(word[i]) " -0 " (seconds - word[i] - 0.001)
    } else {
      text = text " " word[i]
    }
  }
  return text
}

function layer(start, gain, chain) {
  print "layer", place, start, gain, with_envelopes(chain)
}

function play(start, step, gain, voice,    i, count, chord, n, p) {
  if (!(voice in partials)) fail("no voice is called \"" voice "\"")
  if (NF < 6) fail("the line is incomplete")
  for (i = 6; i <= NF; i++) {
    if ($i == "-") continue
    count = split($i, chord, "+")
    for (n = 1; n <= count; n++)
      for (p = 1; p <= partials[voice]; p++)
        layer(start + (i - 6) * step, gain + partial_gain[voice, p],
              tuned(partial_chain[voice, p], hertz(chord[n])))
  }
}

BEGIN { OFS = "\t" }

{
  place = FILENAME ":" FNR
  sub(/(^|[ \t])#.*/, "")
}

NF == 0 { next }

$1 == "voice" {
  partials[$2]++
  partial_gain[$2, partials[$2]] = number($3)
  partial_chain[$2, partials[$2]] = fields_from(4)
  next
}

$1 == "layer" { layer(number($2), number($3), fields_from(4)); next }
$1 == "play" { play(number($2), number($3), number($4), $5); next }
$1 == "master" { print "master", place, fields_from(2); next }
$1 == "level" { print "level", place, number($2); next }

{ fail("unknown instruction \"" $1 "\"") }
