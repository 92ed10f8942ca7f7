/*
 * Copies the user's nickname into a label once, at the start, and leaves the label alone if the
 * name is empty.
 */
#include "game/widgets/MyNicknameUI.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "player/user/TQUser.h"

namespace torqlet {

TQ_BIND(MyNicknameUI, m_label);

void MyNicknameUI::HandleStart() {
  const std::string& nickname = TQUser::Instance().Nickname();
  if (m_label && !nickname.empty()) m_label->SetText(nickname);
}

}  // namespace torqlet
