#pragma once

#include "engine/assets/asset.h"

struct Sprite;

// Pictures by number, such as the avatars.
class ImagesContainer : public Asset {
 public:
  struct SelectableImage {
    int id = 0;
    const Sprite* sprite = nullptr;
  };

  std::string containerName;
  std::vector<SelectableImage> images;

  std::vector<int> GetImageIds() const;
  // Null, with a line in the log, when there is none.
  const Sprite* GetImageWithId(int id) const;
};
