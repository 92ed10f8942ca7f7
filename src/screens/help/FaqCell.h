#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace torqlet {

class Label;
struct FaqData;

/// One topic of the FAQ list. A tap opens its help page.
class FaqCell : public Component {
  TQ_COMPONENT(FaqCell, Component);

 public:
  void Show(std::shared_ptr<const FaqData> row);

 private:
  void onClick();

  Ref<Label> m_nameLabel;
  std::shared_ptr<const FaqData> m_faqData;
};

}  // namespace torqlet
