/*
 * Turns text into pieces, fits them to a rectangle and draws them. Parsing and fitting are both
 * cached: Parsed redoes the first when the text changes and thereby voids the second, which Fitted
 * redoes for a new room or font size. Lines and pieces are measured in ems, so trying another size
 * needs no new parse. Draw and TextBounds share the fitted layout.
 */
#include "engine/ui/label.h"

#include "engine/assets/reflect.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"

REGISTER_ENUM(Align, Left, Center, Right);
REGISTER_ENUM(VerticalAlign, Top, Middle, Bottom);
REGISTER(Label, Graphic) {
  FIELDS(text, fontSize, align, verticalAlign, wrap, shrinkToFit, richText, lineSpacing, outline, outlineColor,
         sprites);
}

namespace {
constexpr float kSmallestShare = 0.3f;
constexpr float kShrinkStep = 0.95f;
constexpr float kBoldSpread = 0.02f;
// The outline is drawn a second time this far down, which gives letters the buttons' lip.
constexpr float kLipPerOutline = 0.45f;
constexpr float kInlineSpriteSize = 1.1f;
}  // namespace

const RichText& Label::Parsed() {
  if (text != parsedText) {
    parsed = RichText(text, richText, sprites);
    parsedText = text;
    // The fitted lines hold indices into the old pieces, so they must not outlive them.
    fittedFor.reset();
  }
  return parsed;
}

std::string Label::PlainText() { return Parsed().PlainText(); }

Label::Layout Label::LayOutAt(float size, float width) {
  // The width goes over to ems, as the pieces are measured; an infinite one leaves only the line
  // feeds to break at.
  Layout layout{size, Parsed().Lines(wrap && width > 0 ? width / size : INFINITY), {}};
  for (const RichText::Line& line : layout.lines) layout.extent.x = std::max(layout.extent.x, line.width * size);
  // The first line is one em tall and each further one adds a line's pitch. Lines returns at least
  // one line, so the subtraction can't wrap around.
  layout.extent.y = size * (1 + (layout.lines.size() - 1) * Font::kLineHeight * lineSpacing);
  return layout;
}

const Label::Layout& Label::Fitted(Vec2 room) {
  // Comes before the cache test, because a changed text resets fittedFor.
  Parsed();
  if (fittedFor == std::pair(room, fontSize)) return fitted;
  fittedFor = {room, fontSize};
  // An axis without a size never overflows. The small tolerance keeps rounding from shrinking text
  // whose rectangle was sized to fit it.
  const auto overflows = [&](int axis) { return room[axis] > 0 && fitted.extent[axis] > room[axis] * 1.001f; };
  fitted = LayOutAt(fontSize, room.x);
  // The size is tested before each step, so it can end just below the limit: at most 24 steps,
  // down to about 0.292 of the font size.
  while (shrinkToFit && (overflows(0) || overflows(1)) && fitted.size > fontSize * kSmallestShare) {
    fitted = LayOutAt(fitted.size * kShrinkStep, room.x);
  }
  return fitted;
}

Vec2 Label::PreferredSize() { return LayOutAt(fontSize, object->Size().x).extent; }

// Relies on the order of both enums. The vertical share is turned round because y points up: Top
// gives 1, Middle 0.5, Bottom 0.
Vec2 AlignmentShare(Align align, VerticalAlign verticalAlign) {
  return {static_cast<int>(align) / 2.f, 1 - static_cast<int>(verticalAlign) / 2.f};
}

Rect Label::TextBounds() {
  const Rect room = object->Place().rect;
  const Vec2 extent = Fitted(room.Size()).extent;
  const Vec2 corner = room.At(Alignment()) - extent * Alignment();
  return {corner, corner + extent};
}

void Label::Draw(Painter& painter, const Placement& placement) {
  if (text.empty() || fontSize <= 0) return;
  const Layout& layout = Fitted(placement.rect.Size());
  const float size = layout.size;
  const Vec2 anchor = placement.rect.At(Alignment());
  // From the anchor up to the block's top, then half an em down. A block 100 tall at size 40,
  // centred on 0, has its first middle at 50 - 20 = 30.
  const float firstMiddle = anchor.y + layout.extent.y * (1 - Alignment().y) - size / 2;

  const auto forEachPiece = [&](const auto& draw) {
    float middle = firstMiddle;
    for (const RichText::Line& line : layout.lines) {
      Vec2 pen{anchor.x - line.width * size * Alignment().x, middle - Font::kBaselineBelowMiddle * size};
      for (size_t i = line.begin; i < line.end; ++i) {
        // Reads the parsed pieces directly, which is sound only after Fitted has brought them up
        // to date.
        const RichText::Piece& piece = parsed.pieces[i];
        if (piece.character != ' ') draw(piece, pen, piece.bold ? kBoldSpread : 0);
        pen.x += piece.advance * size;
      }
      middle -= Font::kLineHeight * lineSpacing * size;
    }
  };

  // All outlines go down first, so that none covers a neighbouring letter.
  const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
  // The label's alpha counts twice here: at 0.5 the outline keeps a quarter of its own alpha.
  forEachPiece([&](const RichText::Piece& piece, Vec2 pen, float spread) {
    if (piece.sprite || outline <= 0) return;
    for (const float drop : {outline * kLipPerOutline * size, 0.f}) {
      painter.DrawGlyph(piece.character, pen - Vec2{0, drop}, size * piece.scale, spread + outline, ink);
    }
  });
  forEachPiece([&](const RichText::Piece& piece, Vec2 pen, float spread) {
    if (!piece.sprite) {
      // A colour tag replaces the label's colour but still fades with its alpha.
      const Color fill = piece.color ? piece.color->WithAlpha(piece.color->a * color.a) : color;
      return painter.DrawGlyph(piece.character, pen, size * piece.scale, spread, fill);
    }
    const Vec2 natural = piece.sprite->size;
    const Vec2 shown = natural * (kInlineSpriteSize * size * piece.scale / std::max(natural.x, natural.y));
    // The advance already contains the piece's scale, so only the height is multiplied by it.
    const Vec2 center = pen + Vec2{piece.advance / 2, Font::kBaselineBelowMiddle * piece.scale} * size;
    painter.DrawSprite(*piece.sprite, Rect::Around(center, shown), kWhite.WithAlpha(color.a));
  });
}
