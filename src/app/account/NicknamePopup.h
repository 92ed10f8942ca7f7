#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class JSONObject;
class Label;
class NicknameCharacterCell;
class ScrollViewGrid;
class Skeleton;
class TextInput;

/// A new player chooses a racer and a nickname. The OK action runs only once the server has accepted the name and both
/// are stored; a refused name leaves the popup open for another try.
class NicknamePopup : public PopupUI {
  TQ_COMPONENT(NicknamePopup, PopupUI);

 public:
  /// Whether the text holds a forbidden word, in that letter case, or an invisible character.
  bool isSlang(std::string_view text) const;

 protected:
  void HandleStart() override;

 private:
  void onClick();
  void ChangeInput();
  void selectCharacterCell(NicknameCharacterCell& cell);
  void OnReply(bool ok, const JSONObject& reply);
  void Accept(std::string nickname);

  Ref<TextInput> m_input;
  Ref<Skeleton> m_model;
  Ref<Label> CharacterNameLabel;
  Ref<ScrollViewGrid> CharacterScrollViewGrid;
  Ref<NicknameCharacterCell> m_selectCell;
  std::vector<std::string> slangs;
  /// False while a request is under way.
  bool validSubmit = true;
};

}  // namespace torqlet
