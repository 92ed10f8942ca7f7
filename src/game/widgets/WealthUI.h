#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace torqlet {

class Label;

/// The wallet's gold, diamonds and gems, with the shortcuts to the shop. Gold and diamonds count towards a new balance,
/// always from the amount shown. Each of the three labels may be left out.
class WealthUI : public Component {
  TQ_COMPONENT(WealthUI, Component);

 public:
  void onClickGoldPlus();
  void onClickDiamondPlus();
  void onClickGemPlus();
  void onClickGemInfo();
  /// Writes the amounts again, in the marks of the new language.
  void OnChangeLang();

 protected:
  void HandleStart() override;
  void HandleEnabled() override;
  void HandleDisabled() override;
  void Step(float seconds) override;

 private:
  struct Counter {
    double from = 0;
    std::int64_t to = 0;
    /// How much of the way is counted; 1 at rest.
    double progress = 1;
    /// From this amount on it writes a ShortAmount.
    double shortFrom = 0;

    bool IsCounting() const { return progress < 1; }
    double Shown() const { return from + (static_cast<double>(to) - from) * progress; }
    void CountTo(std::int64_t balance) { *this = {Shown(), balance, 0, shortFrom}; }
    void Write(Label* label) const;
  };

  void FollowWallet();
  void Instance_ChangeGold();
  void Instance_ChangeDiamond();
  void Instance_ChangeGem();
  void TintGold(bool isRising);

  Ref<Label> m_goldValueLabel, m_dialValueLabel, m_gemValueLabel;
  /// Whether gold takes the animation colour while it counts up.
  bool isGoldColorAnimation = false;
  Color m_goldDefaultColor = kWhite, m_goldAnimationColor{0, 0, 0, 1};

  Counter m_gold, m_diamond;
  bool m_hasStarted = false;
};

}  // namespace torqlet
