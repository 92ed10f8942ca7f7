/*
 * Turns the route data stored with a track's picture into drivable sections, and answers questions
 * about places, length and earnings on them. HandleCreated builds one BezierRoute for each curve,
 * reads the goals and lays the start and finish lines on the finished sections. Init then measures
 * the sections and adds up their lengths. The player's Track record is fetched only when first
 * asked for.
 */
#include "game/race/TrackObject.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Camera.h"
#include "engine/widgets/Sprite.h"
#include "game/race/BezierRoute.h"
#include "game/race/StartingPointUI.h"
#include "player/garage/TrackManager.h"

namespace torqlet {
namespace {

/// Where a dropped car joins the race, in screen pixels from the start line.
constexpr Rect kDropArea{{-120, -210}, {40, 210}};

}  // namespace

TQ_BIND(TrackObject, ID, StartingPointUI, m_picture, m_finishLine);

void TrackObject::HandleCreated() {
  const auto curves = ReadSvgCurves(RouteAttribute("d"));
  const auto resistances = Read<std::vector<float>>(RouteAttribute("data-resistance"));
  // Curves and resistances are paired by index, so a mismatch stops the track here instead of
  // reading past the shorter list.
  if (resistances.size() != curves.size()) {
    throw std::invalid_argument(m_picture->Image() + " needs one resistance for each section of its route");
  }
  for (std::size_t i = 0; i < curves.size(); ++i) {
    auto& route = m_picture->Object().CreateChild("Route").Add<BezierRoute>();
    route.controlPoints = curves[i];
    route.CornerResistance = resistances[i];
    routes.emplace_back(route);
  }

  const std::string goals = RouteAttribute("data-goals");
  for (const auto goal : SplitWords(goals)) {
    // A goal is written as section:parameter, with sections counted from 0. "2:0.25" lies on the
    // third section, at parameter 0.25 of its curve.
    const auto parts = Split(goal, ':');
    FinishLineIndexs.push_back(Read<int>(parts.front()));
    FinishLineParams.push_back(Read<float>(parts.back()));
  }

  if (StartingPointUI) LayLine(StartingPointUI->Object(), 0, kStartParam);
  // The lines come last because LayLine looks up the sections built above. A track with a finish
  // line needs at least one goal, or the lookup throws.
  if (m_finishLine) LayLine(*m_finishLine, GetFinishLineRouteNumber(0), GetFinishLineRouteParam(0));
}

std::string TrackObject::RouteAttribute(const char* name) const {
  const SpriteInfo* picture = m_picture->Info();
  // A missing picture or attribute is not an error at this point; callers decide whether they can
  // do without it.
  return picture ? ArtLibrary::Instance().Attribute(*picture, "route", name).value_or("") : "";
}

std::vector<Vec2> TrackObject::Spots(const char* attribute) const {
  const auto numbers = Read<std::vector<float>>(RouteAttribute(attribute));
  const Affine toScreen = m_picture->Object().ToScreen();
  std::vector<Vec2> spots;
  // Numbers are taken in pairs, and an odd one left at the end is ignored.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
    // SVG counts y downwards, hence the minus: the pair 100 50 enters the transform as (100, -50).
    // The division turns screen pixels into world units.
    spots.push_back(toScreen * Vec2{numbers[i], -numbers[i + 1]} / kPixelsPerUnit);
  }
  return spots;
}

void TrackObject::LayLine(SceneObject& line, int routeNumber, float t) const {
  const BezierCurve curve = routes.at(routeNumber)->WorldCurve();
  line.SetWorldPosition(curve.At(t));
  line.rotation = curve.RotationAt(t);
}

void TrackObject::Init() {
  // Starts again from zero, so a repeated Init does not count the sections twice.
  m_totalDistance = 0;
  for (const auto& route : routes) m_totalDistance += route->Init();
  Log::Debug("Track {} measures {}", ID, m_totalDistance);
}

BezierRoute* TrackObject::Get(int index) const {
  // Null for an index outside the track, unlike LayLine, whose `at` throws.
  return index >= 0 && index < GetRouteCount() ? routes[index].Get() : nullptr;
}

Vec2 TrackObject::StartPosition() const {
  return routes.front()->WorldCurve().At(kStartParam);
}

std::optional<Vec2> TrackObject::LabelPosition() const {
  const auto spots = Spots("data-label");
  return spots.empty() ? std::nullopt : std::optional(spots.front());
}

const std::shared_ptr<Track>& TrackObject::GetTrack() {
  // Kept once found; while the manager has none, each call asks again.
  if (!m_track) m_track = TrackManager::Instance().GetTrack(ID);
  return m_track;
}

float TrackObject::GetTrackGoldPerSecWithCar(const Car* car) {
  if (!car) return -1;
  float lapSeconds = 0;
  for (const auto& route : routes) {
    // Time is summed by section because the speed differs between them. Sections of 100 and 50 at
    // speeds 50 and 25, with a rate of 1, take 2 + 2 seconds, so a lap of 20 gold earns 5 a
    // second.
    lapSeconds += route->Distance * (route->DistanceRate / car->GetBezierRouteSpeed(*route, GetTrack().get(), true));
  }
  return static_cast<float>(car->GetTrackFinishGold()) / lapSeconds;
}

bool TrackObject::IsNearDistanceStartingPoint(const Camera* camera, Vec2 point) const {
  // Both points become screen pixels before they are subtracted, because kDropArea is measured in
  // pixels and not in world units.
  return camera && StartingPointUI &&
         kDropArea.Contains(camera->WorldToScreen(point) - camera->WorldToScreen(StartPosition()));
}

void TrackObject::SetStartingPointCount(int current, int free, int pay) {
  if (StartingPointUI) StartingPointUI->Show(current, free, pay);
}

}  // namespace torqlet
