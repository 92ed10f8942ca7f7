#include "tests/scenarios/Scenario.h"

namespace torqlet {
namespace {

using EveryPopup = Scenario;

// Without its argument record, the least that any opener can give. The gallery shows them with real data.
TEST_F(EveryPopup, OpensFromItsTemplateAndCloses) {
  game->SkipToMidGame();
  for (int number = 0; number < static_cast<int>(PopupType::OutOfIndex); ++number) {
    const auto kind = static_cast<PopupType>(number);
    SCOPED_TRACE(EnumName(kind));
    const Ref<PopupUI> popup = PopupUI::ShowPopup(kind);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->popupType(), kind);
    game->Wait(0.1);
    PopupUI::HideAllPopup();
    game->Step();
    EXPECT_FALSE(popup);
    ASSERT_THAT(game->Problems(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace torqlet
