#pragma once

#include <memory>

#include "engine/scene/Widget.h"
#include "framework/resources/Material.h"

namespace torqlet {

/// Draws one quad with a material, which others may share. It has its texture's size unless given one.
class MeshRenderer : public Widget {
  TQ_COMPONENT(MeshRenderer, Widget);

 public:
  std::shared_ptr<Material> material;

  void Draw(Canvas& canvas, const Affine& toScreen, Color tint) override;

 protected:
  Vec2 NaturalSize() const override { return material ? material->mainTexture.Size() : Vec2{0, 0}; }
};

}  // namespace torqlet
