#pragma once

#include "engine/render/graphic.h"
#include "engine/ui/rich_text.h"

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// The point of a rectangle that things so aligned keep to, as a share of its size.
Vec2 AlignmentShare(Align align, VerticalAlign verticalAlign);

// Outlined text in its object's rectangle, on a canvas or in the world. Along an axis on which the
// rectangle has a size, text that would not fit shrinks until it does.
class Label : public Graphic {
 public:
  std::string text;
  // In the object's own units.
  float fontSize = 44;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  bool shrinkToFit = true;
  bool richText = true;
  float lineSpacing = 1;
  // In ems; 0 for plain letters.
  float outline = 0.1f;
  Color outlineColor = Color::Hex(0x2a1b3d);
  // What <sprite=N> stands for.
  std::vector<const Sprite*> sprites;

  void SetNumber(int number) { text = std::to_string(number); }
  // The text without its tags.
  std::string PlainText();
  // The room it needs at full size; when wrapping, within the object's present width.
  Vec2 PreferredSize();
  // What the letters cover, in the object's own space.
  Rect TextBounds();
  // Asks for what TextBounds reads of the label, ahead of a walk over many.
  void ForeseeBounds() const {
    __builtin_prefetch(&text);
    __builtin_prefetch(&parsedText);
    __builtin_prefetch(&fitted);
    __builtin_prefetch(&fittedFor);
  }

  void Draw(Painter& painter, const Placement& placement) override;

 private:
  struct Layout {
    float size = 0;
    std::vector<RichText::Line> lines;
    Vec2 extent;
  };

  const RichText& Parsed();
  Layout LayOutAt(float size, float width);
  const Layout& Fitted(Vec2 room);
  Vec2 Alignment() const { return AlignmentShare(align, verticalAlign); }

  RichText parsed;
  std::string parsedText;
  Layout fitted;
  // The room and font size that `fitted` was made for.
  std::optional<std::pair<Vec2, float>> fittedFor;
};
