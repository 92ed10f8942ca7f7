#pragma once

#include <string_view>
#include <vector>

#include "tools/drive/game/GameDriver.h"

/// Adds a picture to the gallery. Its body brings a newly started game to the screen to be shown:
/// `TQ_EXHIBIT(Shop) { game.SkipToMidGame(); game.Open(PopupType::ShopPopup); }`.
#define TQ_EXHIBIT(Name)                                               \
  static void Show##Name(::torqlet::GameDriver&);                      \
  static const ::torqlet::Exhibit k##Name##Exhibit(#Name, Show##Name); \
  static void Show##Name([[maybe_unused]] ::torqlet::GameDriver& game)

namespace torqlet {

/// One screen of the game with real data. torqlet-gallery photographs them all, and a test opens each in every
/// language.
struct Exhibit {
  using Show = void (*)(GameDriver&);

  Exhibit(std::string_view name, Show show);

  /// Sorted by name.
  static std::vector<Exhibit> All();

  std::string_view name;
  Show show;
};

}  // namespace torqlet
