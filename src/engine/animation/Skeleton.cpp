/*
 * Plays skeletal animations by moving a clock and computes the pose afresh when it is needed. Load
 * and SetData install shared data, and Play, Queue and Restart all reach Begin, which resets the
 * clock and the event position. Advance moves that clock, raises events and passes to the next
 * animation. Pictures combines skin, tracks and slot sprites at the current time, for both Draw
 * and PoseBounds. Entries point into the data, so replacing it must also drop them.
 */
#include "engine/animation/Skeleton.h"

#include <fmt/core.h>

#include "engine/animation/SkeletonLibrary.h"
#include "engine/core/Problems.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/scene/Bind.h"

namespace torqlet {
namespace {

/// Steps summed in single precision fall just short of a round time, which must not cost a whole further step.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

// Attributes given before the model are only stored. The model, and each one set after it, loads
// again and starts the animation anew. They are kept as views, so their text must outlive the last
// of these calls.
template <auto Attribute, class Value>
void Skeleton::SetUp(Value value) {
  this->*Attribute = value;
  if (m_model.empty()) return;
  Load(m_model, m_firstSkin);
  if (!m_firstAnimation.empty()) Play(m_firstAnimation, m_loop);
}

TQ_DESCRIBE(Skeleton, type) {
  type.Tag("skeleton");
  type.Add<&Skeleton::SetUp<&Skeleton::m_model, std::string_view>>("model");
  type.Add<&Skeleton::SetUp<&Skeleton::m_firstSkin, std::string_view>>("skin");
  type.Add<&Skeleton::SetUp<&Skeleton::m_firstAnimation, std::string_view>>("animation");
  type.Add<&Skeleton::SetUp<&Skeleton::m_loop, bool>>("loop");
  type.Add<&Skeleton::m_replay>("replay");
  type.Add<&Skeleton::timeScale>("speed");
  type.Add<&Skeleton::EventRaised>("event");
  type.Add<&Skeleton::Completed>("completed");
}

void Skeleton::Show(std::string_view name, bool loop) {
  SetActive(true);
  Play(name, loop);
}

void Skeleton::HandleEnabled() {
  if (m_replay) Restart();
}

// An index is found only if m_data is set, so callers may use the data after a successful result.
template <class Named>
std::optional<size_t> Skeleton::Find(std::vector<Named> SkeletonData::*list, std::string_view kind,
                                     std::string_view name) const {
  const auto index = m_data ? IndexOfNamed((*m_data).*list, name) : std::nullopt;
  if (!index)
    Problems::Report(fmt::format("Missing {} {} in the skeleton {}", kind, name, m_data ? m_data->path : "(none)"));
  return index;
}

void Skeleton::Load(std::string_view path, std::string_view skin) {
  SetData(SkeletonLibrary::Find(path));
  if (m_data) {
    // Skipped for a missing skeleton, which would otherwise be reported a second time for its
    // skin.
    SetSkin(skin);
  } else {
    Problems::Report(fmt::format("Missing skeleton {}", path));
  }
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
  // The current entry and the queue hold plain pointers into the old data, and slot sprites are
  // keyed by its bone indices, so none may survive the change.
  Reset();
  m_data = std::move(data);
  m_skin = 0;
  m_slotSprites.clear();
}

void Skeleton::SetSkin(std::string_view name) {
  // An unknown name keeps the present skin.
  m_skin = name.empty() ? 0 : Find(&SkeletonData::skins, "skin", name).value_or(m_skin);
}

std::string_view Skeleton::SkinName() const {
  return m_data ? m_data->skins[m_skin].name : std::string_view();
}

void Skeleton::SetSlotSprite(std::string_view slot, std::string_view sprite) {
  const auto index = Find(&SkeletonData::bones, "slot", slot);
  if (!index) return;
  // A null sprite is stored too: Pictures writes it over the pose, which empties the slot.
  m_slotSprites[*index] = ArtLibrary::Instance().Find(sprite);
  if (!sprite.empty() && !m_slotSprites[*index]) Problems::Report(fmt::format("Missing sprite {}", sprite));
}

void Skeleton::Play(std::string_view name, bool loop) {
  // Clears m_playing, so that Queue begins the entry at once. An unknown name therefore leaves the
  // skeleton at rest.
  Reset();
  Queue(name, loop);
}

void Skeleton::Queue(std::string_view name, bool loop) {
  const auto index = Find(&SkeletonData::animations, "animation", name);
  if (!index) return;
  const Entry entry{&m_data->animations[*index], loop};
  if (m_playing) {
    m_queue.push_back(entry);
  } else {
    Begin(entry);
  }
}

void Skeleton::Restart() {
  // The queue is kept. With no current animation this begins an empty entry, and nothing plays.
  Begin(m_current);
}

void Skeleton::Reset() {
  m_queue.clear();
  Begin({});
}

std::string_view Skeleton::AnimationName() const {
  return m_current.animation ? m_current.animation->name : std::string_view();
}

void Skeleton::Begin(Entry entry) {
  m_current = entry;
  m_time = 0;
  m_nextEvent = 0;
  ++m_run;
  m_playing = entry.animation != nullptr;
}

// One call may cross several ends: a loop of 0.1 seconds advanced by 0.35 completes three times.
// After each signal it stops if a listener began something or the object is no longer alive, and
// the remaining time is dropped.
void Skeleton::Advance(float seconds) {
  float left = std::max(0.f, seconds * timeScale);
  while (m_playing) {
    const SkeletonData::Animation& animation = *m_current.animation;
    const float reached = m_time + left;
    // The clock is held at the end while `reached` keeps the excess, so listeners never see a time
    // past the animation.
    m_time = std::min(reached, animation.duration);

    const unsigned run = m_run;
    // Events must be sorted by time, since the scan stops at the first that lies ahead. The index
    // moves on before the listener runs, so a restart from there can set it back to 0.
    while (m_nextEvent < animation.events.size() && animation.events[m_nextEvent].time <= reached + kTimeTolerance) {
      // A copy, because a listener may drop the data.
      EventRaised.Emit(std::string(animation.events[m_nextEvent++].name));
      // New data also counts as a new run, through Reset, so `animation` is not read after its
      // owner may be gone.
      if (run != m_run || !IsAlive()) return;
    }
    if (reached + kTimeTolerance < animation.duration) return;

    // Hands the excess to what follows: from 0.9 by 0.25 with a duration of 1 leaves 0.15. The
    // tolerance can let an end count slightly early, hence the floor of 0.
    left = std::max(0.f, reached - animation.duration);
    // The queue goes before the loop, which is how a looping animation gives way at its next end.
    if (!m_queue.empty()) {
      Begin(m_queue.front());
      m_queue.erase(m_queue.begin());
    } else if (m_current.loop) {
      Restart();
    } else {
      m_time = animation.duration;
      m_playing = false;
    }
    // Taken after Begin, so that only a listener's change is noticed and not the one just made.
    const unsigned nextRun = m_run;
    Completed.Emit();
    if (nextRun != m_run || !IsAlive()) return;
  }
}

std::vector<Skeleton::Picture> Skeleton::Pictures() const {
  if (!m_data) return {};
  // A copy, because tracks, slot sprites and inherited colors all alter the poses.
  std::vector<SkeletonData::Pose> poses = m_data->skins[m_skin].poses;
  if (m_current.animation) {
    for (const SkeletonData::Track& track : m_current.animation->tracks) track.Apply(m_time, poses[track.bone]);
  }
  // Comes after the tracks, so that a sprite key cannot undo the override.
  for (const auto& [slot, sprite] : m_slotSprites) poses[slot].sprite = sprite;

  std::vector<Picture> pictures;
  std::vector<Affine> places(poses.size());
  for (size_t i = 0; i < poses.size(); ++i) {
    const SkeletonData::Bone& bone = m_data->bones[i];
    SkeletonData::Pose& pose = poses[i];
    // Parents must stand before their children in the list, or their place and color would not be
    // ready yet.
    const Affine parent = bone.parent ? places[*bone.parent] : Affine();
    const Affine local = Affine::From(pose.position, pose.degrees, pose.scale);
    places[i] = parent * local;
    if (bone.parent) pose.color = pose.color * poses[*bone.parent].color;
    // Tested only after place and color are stored, so a bone that shows nothing still carries its
    // children.
    if (!pose.sprite || pose.color.a <= 0 || places[i].Determinant() == 0) continue;

    for (int copy = 0; copy < bone.copies; ++copy) {
      // Spreads the copies evenly about the parent's origin: four stand at 0, 90, 180 and 270
      // degrees. The first coincides with places[i].
      const Affine around =
          Affine::From({0, 0}, 360.f * static_cast<float>(copy) / static_cast<float>(bone.copies), {1, 1});
      pictures.push_back(
          {pose.sprite, parent * around * local, Rect::Around(-bone.pivot, pose.sprite->size), pose.color, bone.blend});
    }
  }
  return pictures;
}

void Skeleton::Draw(Canvas& canvas, const Affine& toScreen, Color tint) {
  for (const Picture& picture : Pictures()) {
    canvas.DrawSprite(*picture.sprite, toScreen * picture.place, picture.rect, picture.color * tint,
                      {.blend = picture.blend});
  }
}

Rect Skeleton::PoseBounds() const {
  // Starts without a box, so that the origin is not drawn into the union. If nothing is visible,
  // the result is a default Rect.
  std::optional<Rect> bounds;
  for (const Picture& picture : Pictures()) {
    const Rect box = picture.place.Bounds(picture.rect);
    bounds = bounds ? bounds->Union(box) : box;
  }
  return bounds.value_or(Rect());
}

}  // namespace torqlet
