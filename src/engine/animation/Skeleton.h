#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/scene/Widget.h"

namespace torqlet {

/// Plays the animations of a skeleton file, one at a time, and stands still while hidden. A step only moves a clock and
/// raises events; the pose is worked out when it is drawn. A listener may call anything here. A skeleton, skin,
/// animation, slot or sprite that does not exist goes to Problems.
///
/// `<skeleton model="Garage/box" skin="2" animation="idle" loop="true" replay="true" speed="1" event="Handler"
/// completed="Handler"/>`. Without `animation` it rests; with `replay` it restarts whenever it is shown.
class Skeleton : public Widget {
  TQ_COMPONENT(Skeleton, Widget);

 public:
  /// The animation of a skeleton that has only one.
  static constexpr std::string_view kMainAnimation = "animation";

  /// Shows "assets/skeletons/PATH.skel" at rest; nothing if it is missing. An empty skin is the default one.
  void Load(std::string_view path, std::string_view skin = {});
  void SetData(std::shared_ptr<const SkeletonData> data);
  const std::shared_ptr<const SkeletonData>& Data() const { return m_data; }

  void SetSkin(std::string_view name);
  std::string_view SkinName() const;

  /// Shows this sprite in the slot (none for an empty name) whatever skins and keys say, until the next `Load`.
  void SetSlotSprite(std::string_view slot, std::string_view sprite);

  /// Starts the animation from its beginning and drops the queue. One that does not loop stays on its last pose.
  void Play(std::string_view name = kMainAnimation, bool loop = false);

  /// Switches the object on, then plays.
  void Show(std::string_view name = kMainAnimation, bool loop = false);

  /// Plays the animation after those playing and queued; after a loop, when that next comes to its end.
  void Queue(std::string_view name, bool loop = false);

  /// Takes the current animation, finished or not, back to its beginning.
  void Restart();

  /// Back to the rest pose with nothing playing. The skin and the listeners stay.
  void Reset();

  bool IsPlaying() const { return m_playing; }
  std::string_view AnimationName() const;

  /// Lets that much time pass, as every step does.
  void Advance(float seconds);
  void Draw(Canvas& canvas, const Affine& toScreen, Color tint) override;

  /// The box around what the present pose shows, in the skeleton's own pixels.
  Rect PoseBounds() const;

  float timeScale = 1;

  /// With the event's name.
  Signal<const std::string&> EventRaised;
  /// When an animation reaches its end, which a loop does every time round.
  Signal<> Completed;

 protected:
  void HandleEnabled() override;
  void Animate(float seconds) override { Advance(seconds); }

 private:
  struct Entry {
    const SkeletonData::Animation* animation = nullptr;
    bool loop = false;
  };

  struct Picture {
    const SpriteInfo* sprite;
    Affine place;
    Rect rect;
    Color color;
    Blend blend;
  };

  /// Takes one attribute and applies all so far, so that their order does not matter.
  template <auto Attribute, class Value>
  void SetUp(Value value);

  template <class Named>
  std::optional<size_t> Find(std::vector<Named> SkeletonData::*list, std::string_view kind,
                             std::string_view name) const;
  void Begin(Entry entry);
  std::vector<Picture> Pictures() const;

  std::string_view m_model, m_firstSkin, m_firstAnimation;
  bool m_loop = false, m_replay = false;

  std::shared_ptr<const SkeletonData> m_data;
  size_t m_skin = 0;
  std::map<size_t, const SpriteInfo*> m_slotSprites;

  Entry m_current;
  std::vector<Entry> m_queue;
  bool m_playing = false;
  float m_time = 0;
  size_t m_nextEvent = 0;
  /// Counts beginnings, by which `Advance` sees that a listener has started something else.
  unsigned m_run = 0;
};

}  // namespace torqlet
