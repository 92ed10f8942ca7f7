#pragma once

#include "engine/platform/services/AdvertService.h"

namespace torqlet {

/// The advert network of the desktop game. It needs no connection: each video is an AdvertCard, about each of the
/// game's teams in turn.
class PlaceholderAdverts : public AdvertService, private Lifetime {
 public:
  void Load(std::string_view unitId, const Extras& extras) override;
  bool IsLoaded() const override { return m_loaded; }
  void Show() override;

 private:
  bool m_loaded = false;
  std::size_t m_shownCount = 0;
};

}  // namespace torqlet
