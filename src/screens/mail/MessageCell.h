#pragma once

#include <memory>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class MessagePopup;
class Sprite;
struct Message;

/// A message with its reward and the button that claims it. A reward that would find no room is not claimed.
class MessageCell : public KWBehaviour {
  TQ_COMPONENT(MessageCell, KWBehaviour);

 public:
  void Show(std::shared_ptr<Message> message, MessagePopup& popup);
  void onClick();

 private:
  Ref<Sprite> m_iconSprite;
  Ref<Label> m_nameLabel, m_descLabel, m_timeLabel;
  std::shared_ptr<Message> m_message;
  Ref<MessagePopup> m_popup;
};

}  // namespace torqlet
