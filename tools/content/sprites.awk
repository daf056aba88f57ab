# Reads the paths of SVG files, relative to `folder`, and prints for each
#
#   name width height sliceL sliceT sliceR sliceB pivotX pivotY
#
# from the root element's width, height, data-slice (pixels) and data-pivot (0..1, y up).

function fail(message) {
  print path ": error: " message > "/dev/stderr"
  failed = 1
}

function without_comments(text,    start, span) {
  while ((start = index(text, "<!--"))) {
    span = index(substr(text, start), "-->")
    text = substr(text, 1, start - 1) (span ? substr(text, start + span + 2) : "")
  }
  return text
}

# Reads no further into the file than the end of the root tag.
function root_tag(    text, line, bare, tag) {
  while (tag == "" && (getline line < path) > 0) {
    text = text " " line
    bare = without_comments(text)
    if (match(bare, /<svg[^>]*>/)) tag = substr(bare, RSTART, RLENGTH)
  }
  close(path)
  gsub(/[\t\r]/, " ", tag)
  gsub(/'/, "\"", tag)
  return tag
}

function attribute(tag, name, fallback,    quoted) {
  if (!match(tag, " " name " *= *\"[^\"]*\"")) return fallback
  split(substr(tag, RSTART, RLENGTH), quoted, "\"")
  return quoted[2]
}

function pixels(tag, name,    value) {
  value = attribute(tag, name, "")
  if (value !~ /^[1-9][0-9]*(px)?$/) fail("the root element needs a " name " in whole pixels")
  return value + 0
}

function numbers(tag, name, fallback, values,    wanted, valid, i) {
  wanted = split(fallback, values, " ")
  valid = split(attribute(tag, name, fallback), values, " ") == wanted
  for (i in values) {
    if (values[i] !~ /^-?[0-9]*\.?[0-9]+$/) valid = 0
    values[i] += 0
  }
  if (!valid) fail(name " takes " wanted " numbers")
}

{
  path = folder "/" $0
  tag = root_tag()
  width = pixels(tag, "width")
  height = pixels(tag, "height")
  numbers(tag, "data-slice", "0 0 0 0", slice)
  numbers(tag, "data-pivot", "0.5 0.5", pivot)
  if (slice[1] + slice[3] > width || slice[2] + slice[4] > height) fail("the slice borders overlap")

  sub(/\.svg$/, "")
  print $0, width, height, slice[1], slice[2], slice[3], slice[4], pivot[1], pivot[2]
}

END { exit failed }
