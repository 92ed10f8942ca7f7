/*
 * Measures a model from its pose or from a circle, and keeps a trigger circle fitted to the
 * result. SetInfo has to come before SetScale, which multiplies the stored measures.
 */
#include "ui/extras/layout/SkeletonRenderSize.h"

#include <utility>

#include "engine/animation/Skeleton.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Trigger.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {
namespace {

constexpr float kCircleShare = 0.8f;
constexpr Vec2 kCentreDrop{0, 0.1f};

}  // namespace

TQ_BIND(SkeletonRenderSize, modelScale, modelOffset);

void SkeletonRenderSize::SetInfo(const Skeleton& model) {
  const Rect bounds = model.Object().ToScreen().Bounds(model.PoseBounds());
  modelScale = bounds.Size() / kPixelsPerUnit;
  modelOffset = bounds.Centre() / kPixelsPerUnit - model.Object().WorldPosition() - kCentreDrop;
  if (!m_collider) FitCircle();
}

void SkeletonRenderSize::SetInfo(const Trigger& collider) {
  // The inverse of the radius in FitCircle, so fitting afterwards gives the same radius back. The
  // height is left alone.
  modelScale.x = 2 * collider.radius / kPixelsPerUnit / kCircleShare;
  modelOffset = collider.Object().WorldPosition() - Object().WorldPosition();
}

void SkeletonRenderSize::SetScale(float scale, bool isFlip) {
  // The offset is mirrored only when the flip changes, so repeating the same flip does not turn it
  // back.
  if (std::exchange(m_isFlip, isFlip) != isFlip) modelOffset.x = -modelOffset.x;
  // Scales add up over calls: 2 and then 2 again gives four times the measured size.
  modelScale *= scale;
  modelOffset *= scale;
  FitCircle();
}

void SkeletonRenderSize::FitCircle() {
  if (!PartOf(*this, m_collider)) {
    // Hidden until it has its radius, by which the triggers know it for a mover.
    SceneObject& circle = Object().CreateChild("Circle");
    circle.SetActive(false);
    m_collider = circle.Add<Trigger>();
  }
  m_collider->radius = modelHalfSize() * kCircleShare * kPixelsPerUnit;
  // A trigger on this very object gets only its radius, since moving it would move the model too.
  if (&m_collider->Object() == &Object()) return;
  m_collider->Object().SetWorldPosition(Object().WorldPosition() + modelOffset);
  m_collider->SetActive(true);
  m_collider->Jump();
}

}  // namespace torqlet
