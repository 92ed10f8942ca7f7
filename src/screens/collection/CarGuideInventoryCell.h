#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class Sprite;
struct CarData;

/// One car of the collection book, or one chain of rare cars with a dot for each stage.
class CarGuideInventoryCell : public Component {
  TQ_COMPONENT(CarGuideInventoryCell, Component);

 public:
  static constexpr std::string_view DOT_ON_FILE_NAME = "guide_index_yellow_on";
  static constexpr std::string_view DOT_OFF_FILE_NAME = "guide_index_yellow_off";
  using ClickAction = std::function<void(CarGuideInventoryCell&)>;

  /// `flowList` holds the ids of the chain that the car begins, and is empty for a normal car.
  void Show(std::shared_ptr<const torqlet::CarData> data, ClickAction onClickAction, std::vector<int> flowList);
  const std::shared_ptr<const torqlet::CarData>& CarData() const { return m_data; }
  /// Null for a normal car, and beyond the ends of the chain.
  std::shared_ptr<const torqlet::CarData> StageCar(int stage) const;

  /// Shows whether a reward waits for any of its cars.
  void Refresh();
  void Select() { m_selectObject->SetActive(true); }
  void Unselect() { m_selectObject->SetActive(false); }
  void onClick();

 private:
  Ref<Sprite> m_iconSprite;
  Ref<SceneObject> m_badgeObject, m_selectObject;
  std::vector<Ref<Sprite>> m_dotSprits;

  std::shared_ptr<const torqlet::CarData> m_data;
  std::vector<int> m_flowList;
  ClickAction m_onClickAction;
};

}  // namespace torqlet
