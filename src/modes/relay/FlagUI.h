#pragma once

#include <vector>

#include "framework/KWBehaviour.h"
#include "game/CommonStatus.h"

namespace torqlet {

class Tween;

/// The chequered flag, built from the template "Race/FinishFlag": held up on the final approach and waved at the
/// finish.
class FlagUI : public KWBehaviour {
  TQ_COMPONENT(FlagUI, KWBehaviour);

 public:
  CommonStatus Status = CommonStatus::Cache;

  /// Does nothing while it already shows.
  void Show();
  void Play();
  void Hide();

 private:
  std::vector<Ref<Tween>> m_tweener;
};

}  // namespace torqlet
