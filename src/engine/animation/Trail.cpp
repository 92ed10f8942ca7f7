/*
 * Records where the object has been on the screen and draws it as a strip whose width and colour
 * change with age. LateStep adds points at the front and drops old ones from the back, so the
 * ribbon shrinks while the object stands still. Draw takes only the scale of the width from its
 * transform, as the points are screen positions already.
 */
#include "engine/animation/Trail.h"

#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/scene/Bind.h"

namespace torqlet {
namespace {

/// In pixels. Shorter moves give no direction to trust.
constexpr float kShortestSegment = 0.5f;

}  // namespace

TQ_DESCRIBE(Trail, type) {
  type.Tag("trail");
  type.Add<&Trail::time>("time");
  type.Add<&Trail::width>("width");
  type.Add<&Trail::endWidth>("end-width");
  type.Add<&Trail::startColor>("start-color");
  type.Add<&Trail::endColor>("end-color");
  type.Add<&Trail::m_additive>("additive");
}

void Trail::LateStep(float seconds) {
  m_clock += seconds;
  const Vec2 here = Object().ToScreen().origin;
  if (m_points.empty() || Length(here - m_points.front().position) >= kShortestSegment)
    m_points.push_front({here, m_clock});
  while (!m_points.empty() && m_clock - m_points.back().passed >= time) m_points.pop_back();
}

void Trail::Draw(Canvas& canvas, const Affine& toScreen, Color tint) {
  if (m_points.size() < 2) return;
  const float scale = Length(toScreen.x);
  std::vector<StripVertex> strip;
  strip.reserve(2 * m_points.size());
  for (size_t i = 0; i < m_points.size(); ++i) {
    // From the older neighbour to the newer; an end point stands in for the one it lacks. Of three
    // points the first uses 0 and 1, the middle 0 and 2.
    const Vec2 along = m_points[i == 0 ? 0 : i - 1].position - m_points[std::min(i + 1, m_points.size() - 1)].position;
    const float spent = static_cast<float>(m_clock - m_points[i].passed) / time;
    const float halfWidth = scale * std::lerp(width, endWidth, spent) / 2;
    // The lower limit avoids a division by 0 where the way doubles back and both neighbours
    // coincide.
    const Vec2 side = Vec2(-along.y, along.x) * (halfWidth / std::max(Length(along), kShortestSegment));
    const Color shade = Lerp(startColor, endColor, spent) * tint;
    strip.push_back({m_points[i].position + side, shade});
    strip.push_back({m_points[i].position - side, shade});
  }
  canvas.DrawStrip(strip, Affine(), m_additive ? Blend::Additive : Blend::Normal);
}

}  // namespace torqlet
