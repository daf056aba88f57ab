#pragma once

#include <string>
#include <utility>

#include "core/events/event_manager.h"
#include "engine/input/pointer.h"

class GridCell;

struct ClickedCell_Event : GameEvent {
  ClickedCell_Event(Ref<GridCell> cell, bool isPremiumIngredient, bool playerTap)
      : cell(cell), isPremiumIngredient(isPremiumIngredient), playerTap(playerTap) {}

  Ref<GridCell> cell;
  bool isPremiumIngredient = false;
  bool playerTap = false;
};

// A tap made by the bot or by the tutorial.
struct AI_ClickedCell_Event : GameEvent {
  explicit AI_ClickedCell_Event(Ref<GridCell> cell) : c(cell) {}

  Ref<GridCell> Cell() const { return c; }

  Ref<GridCell> c;
};

// An item was taken off the grid.
struct ItemPick_Event : GameEvent {};

// Something the pointer did to a named object of a named screen.
struct PointerAction_Event : GameEvent {
  PointerAction_Event(PointerEvent data, std::string screenName, std::string objectName)
      : PointerEventData(data), ScreenName(std::move(screenName)), ObjectName(std::move(objectName)) {}

  PointerEvent PointerEventData;
  std::string ScreenName;
  std::string ObjectName;
};

struct OnPointerDown_Event : PointerAction_Event {
  using PointerAction_Event::PointerAction_Event;
};
struct OnPointerUp_Event : PointerAction_Event {
  using PointerAction_Event::PointerAction_Event;
};
struct OnDragBegin_Event : PointerAction_Event {
  using PointerAction_Event::PointerAction_Event;
};
struct OnDrag_Event : PointerAction_Event {
  using PointerAction_Event::PointerAction_Event;
};
struct OnDragEnd_Event : PointerAction_Event {
  using PointerAction_Event::PointerAction_Event;
};
