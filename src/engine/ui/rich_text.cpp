/*
 * Reads tagged text once into a flat list of pieces, each with its own style and advance, and
 * breaks that list into lines on request. The constructor offers each bracketed stretch to
 * ApplyTag, which changes the running style, adds a piece or refuses; what it refuses is read as
 * plain characters. Append stamps the current style and innermost colour on every new piece. Lines
 * changes nothing, so a caller can ask again for other widths.
 */
#include "engine/ui/rich_text.h"

#include "engine/base/containers.h"
#include "engine/base/text.h"
#include "engine/render/font.h"

namespace {
// Outlined letters need a little more air than the typeface gives them.
constexpr float kTracking = 0.015f;
// Just over the 1.1 ems at which Label draws a sprite, which leaves a thin gap beside it.
constexpr float kSpriteAdvance = 1.15f;
}  // namespace

RichText::RichText(std::string_view text, bool readTags, const std::vector<const Sprite*>& sprites) {
  for (size_t at = 0; at < text.size();) {
    const size_t close = readTags && text[at] == '<' ? text.find('>', at) : text.npos;
    if (close != text.npos && ApplyTag(text.substr(at + 1, close - at - 1), sprites)) {
      at = close + 1;
      continue;
    }
    const size_t start = at;
    // Moves `at` past the character, which may take several bytes; the slice below copies them
    // unchanged.
    const char32_t character = Text::NextCharacter(text, at);
    if (character != '\r') Append(character == '\t' ? ' ' : character);
    plain += text.substr(start, at - start);
  }
}

void RichText::Append(char32_t character, const Sprite* sprite) {
  Piece& piece = pieces.emplace_back(style);
  piece.character = character;
  piece.sprite = sprite;
  if (!colors.empty()) piece.color = colors.back();
  // A line feed keeps an advance of 0 and so adds nothing to a line's width.
  if (character != '\n') piece.advance = piece.scale * (sprite ? kSpriteAdvance : Font::Advance(character) + kTracking);
}

bool RichText::ApplyTag(std::string_view tag, const std::vector<const Sprite*>& sprites) {
  const std::string_view name = tag.substr(0, tag.find_first_of("= "));
  const size_t equals = tag.find('=');
  const std::string argument = equals == tag.npos ? "" : Text::Replace(Text::Trim(tag.substr(equals + 1)), "\"", "");

  if (name == "color") {
    // An unreadable colour is pushed as white, so that its closing tag removes this entry and not
    // the one around it.
    colors.push_back(Text::ParseColor(argument).value_or(kWhite));
  } else if (name == "/color") {
    if (!colors.empty()) colors.pop_back();
  } else if (name == "b" || name == "/b") {
    style.bold = name == "b";
  } else if (name == "size" || name == "/size") {
    const bool isPercent = argument.ends_with('%');
    // Sizes don't nest: `80%` gives 0.8, while a closing tag or a value without a percent sign
    // goes back to 1.
    style.scale = isPercent ? Text::ParseInt(argument.substr(0, argument.size() - 1)).value_or(100) / 100.f : 1;
  } else if (name == "br") {
    Append('\n');
    plain += '\n';
  } else if (name == "sprite") {
    const std::optional<int> index = Text::ParseInt(argument);
    // A number is looked up in the list only, a name among all sprites; either then gets a second
    // try under icons/. If that fails too, the tag stays visible as text.
    const Sprite* sprite = index ? (HasIndex(sprites, *index) ? sprites[*index] : nullptr) : Sprite::Find(argument);
    if (!sprite) sprite = Sprite::Find("icons/" + Text::Lower(argument));
    if (!sprite) return false;
    Append(0, sprite);
  } else {
    // Italics are accepted without effect, which only hides the tags.
    return name == "i" || name == "/i";
  }
  return true;
}

// Remembers the line as it stood before its last blank and falls back to that on overflow. With
// advances of 1 and a limit of 4, "aa bb cc" breaks into three lines. A word without a blank
// before it on its line is never split and may stick out.
std::vector<RichText::Line> RichText::Lines(float maxWidth) const {
  std::vector<Line> lines;
  Line line;
  std::optional<Line> upToLastBlank;
  while (line.end < pieces.size()) {
    const Piece& piece = pieces[line.end];
    if (piece.character == ' ') upToLastBlank = line;
    const bool overflows = upToLastBlank && line.width + piece.advance > maxWidth;
    if (piece.character == '\n' || overflows) {
      lines.push_back(piece.character == '\n' ? line : *upToLastBlank);
      // Skips the blank or line feed itself, then measures again whatever followed it.
      line = {lines.back().end + 1, lines.back().end + 1, 0};
      upToLastBlank.reset();
    } else {
      line.width += piece.advance;
      ++line.end;
    }
  }
  // Added even when empty, so there is at least one line, which Label's height relies on.
  lines.push_back(line);
  return lines;
}

std::string RichText::PlainText() const { return plain; }
