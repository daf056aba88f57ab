/*
 * Shows the tab at one index and hides the rest; an index outside the list hides them all.
 */
#include "collection/ui/inventory_tabs.h"

#include "engine/engine.h"

REGISTER(InventoryTabs) {
  FIELDS(tabs);
  METHODS(ShowTab);
}

void InventoryTabs::ShowTab(int index) {
  for (int i = 0; i < Count(tabs); ++i) tabs[i]->SetActive(i == index);
}
