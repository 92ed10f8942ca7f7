/*
 * Answers the advert service's calls without a network: a load succeeds within the call, and a
 * shown card ends in Closed, preceded by RewardEarned if it was watched.
 */
#include "app/adverts/PlaceholderAdverts.h"

#include "app/adverts/AdvertCard.h"
#include "data/tables/TeamTable.h"

namespace torqlet {

void PlaceholderAdverts::Load(std::string_view /*unitId*/, const Extras& /*extras*/) {
  m_loaded = true;
  Loaded.Emit();
}

void PlaceholderAdverts::Show() {
  m_loaded = false;
  const auto& teams = TeamTable::Datas();
  if (teams.empty()) return Closed.Emit();

  auto& card = ServiceOverlay::Open<AdvertCard>("Services/AdvertCard");
  // With three teams the cards run 0, 1, 2, 0.
  card.Present(*teams[m_shownCount++ % teams.size()]);
  card.Ended.Connect(*this, [this](bool watched) {
    if (watched) RewardEarned.Emit("reward", 1);
    Closed.Emit();
  });
}

}  // namespace torqlet
