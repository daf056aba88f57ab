/*
 * Finds pictures by comparing ids one after another, so ids need not be in order or without gaps.
 */
#include "core/ui/images_container.h"

#include "engine/engine.h"

REGISTER(ImagesContainer::SelectableImage) { FIELDS(id, sprite); }
REGISTER(ImagesContainer) { FIELDS(containerName, images); }

std::vector<int> ImagesContainer::GetImageIds() const {
  std::vector<int> ids;
  for (const SelectableImage& image : images) ids.push_back(image.id);
  return ids;
}

const Sprite* ImagesContainer::GetImageWithId(int id) const {
  const auto found = std::ranges::find(images, id, &SelectableImage::id);
  // Where two entries share an id, the earlier one wins.
  if (found != images.end()) return found->sprite;
  Log::Info("[IMAGES CONTAINER]->{} image with id: {} not found", containerName, id);
  return nullptr;
}
