#pragma once

#include "framework/KWBehaviour.h"

namespace torqlet {

class Sprite;

/// A small portrait that leads to the racer's profile, or a question mark until the racer is owned.
class ThumbnailCharacterCell : public KWBehaviour {
  TQ_COMPONENT(ThumbnailCharacterCell, KWBehaviour);

 public:
  /// Without `view` the cell is hidden.
  void Show(int characterID, bool view);
  void onClick();

 private:
  bool IsOwned() const;

  Ref<Sprite> m_iconSprite;
  int m_characterID = 0;
};

}  // namespace torqlet
