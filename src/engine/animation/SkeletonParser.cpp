/*
 * Parses a skeleton line by line: braces are filled in, the line is cut into words, and the first
 * word picks the statement that reads the rest. Bones, skins and animations are appended straight
 * to one SkeletonData, which included rigs share, so a line can refer only to what stands above
 * it. Skin and animation headers set m_section and m_open, and the lines after them go to that
 * entry until another header, bone or slot. A syntax mistake throws from WordReader, so a
 * half-filled result is not returned.
 */
#include "engine/animation/SkeletonParser.h"

#include <fmt/core.h>

#include <map>

#include "engine/animation/WordReader.h"
#include "engine/core/Assets.h"
#include "engine/core/Problems.h"
#include "engine/core/Strings.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Palette.h"

namespace torqlet {
namespace {

using Pose = SkeletonData::Pose;
using Property = SkeletonData::Property;
using Arguments = std::map<std::string, std::string>;

// The .skel file is at depth 0 and each include adds one, so rigs nest eight deep and an include
// line in the eighth fails. This is what ends a rig that includes itself.
constexpr int kDeepestInclude = 8;
constexpr int kMostCopies = 64;
constexpr float kShortestAnimation = 0.01f;

/// Fills in the `{name}`s of a line.
std::string Substitute(std::string line, const Arguments& arguments, const std::string& place) {
  // Ends because each pass removes a '{' and puts none back: the values come from include lines,
  // which went through here themselves before they were read.
  for (size_t open = line.find('{'); open != std::string::npos; open = line.find('{')) {
    const size_t close = line.find('}', open);
    const auto argument = arguments.find(line.substr(open + 1, close - open - 1));
    if (close == std::string::npos || argument == arguments.end()) {
      WordReader(std::string_view(line).substr(open), place).Fail("a {name} that the include line gives a value");
    }
    line.replace(open, close + 1 - open, argument->second);
  }
  return line;
}

Vec2 ReadPoint(WordReader& words) {
  const float x = words.Number("x and y");
  return {x, words.Number("y")};
}

Vec2 ReadScale(WordReader& words) {
  const float x = words.Number("a scale");
  // "scale 2" gives {2, 2} and "scale 2 0.5" gives {2, 0.5}: the second number is taken only if
  // the next word is one.
  return {x, words.AcceptNumber().value_or(x)};
}

Color ReadColor(WordReader& words) {
  return words.Read("rrggbb or a colour of the palette", [](std::string_view word) {
    const auto named = ColorNamed(word);
    return named ? named : Color::FromHex(word);
  });
}

const SpriteInfo* ReadSprite(WordReader& words) {
  const std::string_view name = words.Word("a sprite or \"-\"");
  if (name == "-") return nullptr;
  const SpriteInfo* sprite = ArtLibrary::Instance().Find(name);
  if (!sprite) Problems::Report(fmt::format("{}: missing sprite {}", words.Place(), name));
  return sprite;
}

float ReadTime(WordReader& words, float earliest, float latest) {
  return words.Read(fmt::format("a time from {} to {}", earliest, latest), [=](std::string_view word) {
    const auto time = FiniteNumber(word);
    return time && *time >= earliest && *time <= latest ? time : std::nullopt;
  });
}

// False means that no word was taken, so the caller can try other settings on the same word.
bool AcceptPoseSetting(WordReader& words, Pose& pose) {
  if (words.Accept("at")) {
    pose.position = ReadPoint(words);
  } else if (words.Accept("turn")) {
    pose.degrees = words.Number("degrees");
  } else if (words.Accept("scale")) {
    pose.scale = ReadScale(words);
  } else if (words.Accept("alpha")) {
    pose.color.a = words.Number("an alpha");
  } else if (words.Accept("color")) {
    // Keeps the alpha already set, so "alpha 0.5 color ff0000" and "color ff0000 alpha 0.5" give
    // the same pose.
    pose.color = ReadColor(words).WithAlpha(pose.color.a);
  } else {
    return false;
  }
  return true;
}

bool AcceptSlotSetting(WordReader& words, SkeletonData::Bone& slot) {
  if (words.Accept("pivot")) {
    slot.pivot = ReadPoint(words);
  } else if (words.Accept("glow")) {
    slot.blend = Blend::Additive;
  } else if (words.Accept("ring")) {
    slot.copies = words.Read(fmt::format("a count from 1 to {}", kMostCopies), [](std::string_view word) {
      const auto count = ParseNumber<int>(word);
      return count && *count >= 1 && *count <= kMostCopies ? count : std::nullopt;
    });
  } else {
    return false;
  }
  return true;
}

void ReadValue(WordReader& words, Property property, SkeletonData::Key& key) {
  if (property == Property::sprite) {
    key.sprite = ReadSprite(words);
  } else if (property == Property::color) {
    const Color color = ReadColor(words);
    // Alpha has tracks of its own, so a colour key leaves the fourth number 0.
    key.value = {color.r, color.g, color.b, 0};
  } else if (property == Property::move || property == Property::scale) {
    const Vec2 pair = property == Property::move ? ReadPoint(words) : ReadScale(words);
    key.value = {pair.x, pair.y, 0, 0};
  } else {
    key.value.x = words.Number("a number");
  }
}

class Parser {
 public:
  explicit Parser(SkeletonData& data) : m_data(data) {}

  void ReadFile(const std::string& file, std::string_view text, const Arguments& arguments, int depth) {
    int number = 0;
    for (const std::string_view source : Split(text, '\n')) {
      const std::string place = fmt::format("{}:{}", file, ++number);
      // The comment is cut off first, so a brace inside it is not looked up. For the same reason a
      // colour has to be written without '#'.
      const std::string line = Substitute(std::string(source.substr(0, source.find('#'))), arguments, place);
      WordReader words(line, place);
      if (words.AtEnd()) continue;
      ReadStatement(words, depth);
      if (!words.AtEnd()) words.Fail("the end of the line");
    }
  }

 private:
  enum class Section { Bones, Skin, Animation };

  void ReadStatement(WordReader& words, int depth) {
    // Keywords are tried before the lines of a section, so a bone named "skin" can be declared but
    // cannot begin a skin line or a track.
    if (words.Accept("include")) return ReadInclude(words, depth);
    if (words.Accept("bone")) return ReadBone(words, false);
    if (words.Accept("slot")) return ReadBone(words, true);
    if (words.Accept("skin")) return OpenSkin(words);
    if (words.Accept("animation")) return OpenAnimation(words);
    if (m_section == Section::Bones) words.Fail("include, bone, slot, skin or animation");
    if (m_section == Section::Skin) return ReadSkinLine(words);
    if (words.Accept("event")) return ReadEvent(words);
    ReadTrack(words);
  }

  void ReadInclude(WordReader& words, int depth) {
    if (depth == kDeepestInclude) words.Fail("a rig that does not include itself");
    const std::string file = fmt::format("skeletons/{}.rig", words.Peek());
    const std::string text = words.Read("the path of a rig", [&](auto) { return Assets::Instance().Read(file); });
    Arguments arguments;
    while (!words.AtEnd()) {
      const std::string name(words.Word("a name"));
      words.Expect("=");
      arguments[name] = words.Word("a value");
    }
    // The rig sees only these values, not those of the file that includes it, which must pass them
    // on as in "side={side}". The section that the rig ends in stays open for the lines after the
    // include.
    ReadFile(file, text, arguments, depth + 1);
  }

  void ReadBone(WordReader& words, bool isSlot) {
    if (IndexOfNamed(m_data.bones, words.Peek())) words.Fail("a name that no other bone or slot has");
    SkeletonData::Bone bone;
    bone.name = words.Word("a name");
    bone.isSlot = isSlot;
    Pose pose;
    if (isSlot) pose.sprite = ReadSprite(words);
    while (!words.AtEnd()) {
      if (words.Accept("on")) {
        // The bone itself is not in the list yet, so it cannot be its own parent, and a parent's
        // index is smaller than its child's.
        bone.parent = ReadBoneName(words);
      } else if (!AcceptPoseSetting(words, pose) && !(isSlot && AcceptSlotSetting(words, bone))) {
        words.Fail(isSlot ? "on, at, turn, scale, alpha, color, pivot, glow or ring"
                          : "on, at, turn, scale, alpha or color");
      }
    }
    m_data.bones.push_back(std::move(bone));
    // Keeps one pose per bone in every skin, also in skins opened before this bone, so one index
    // serves for both lists.
    for (SkeletonData::Skin& skin : m_data.skins) skin.poses.push_back(pose);
    m_section = Section::Bones;
  }

  size_t ReadBoneName(WordReader& words) const {
    return words.Read("a bone or slot declared above",
                      [this](std::string_view name) { return IndexOfNamed(m_data.bones, name); });
  }

  void OpenSkin(WordReader& words) {
    const std::string name(words.Word("a name"));
    m_open = IndexOfNamed(m_data.skins, name).value_or(m_data.skins.size());
    // A new skin starts as a copy of the default skin as it stands now; later skin lines for the
    // default do not reach it.
    if (m_open == m_data.skins.size()) m_data.skins.push_back({name, m_data.skins.front().poses});
    m_section = Section::Skin;
  }

  void ReadSkinLine(WordReader& words) {
    const size_t bone = ReadBoneName(words);
    const bool isSlot = m_data.bones[bone].isSlot;
    Pose& pose = m_data.skins[m_open].poses[bone];
    do {
      if (isSlot && words.Accept("sprite")) {
        pose.sprite = ReadSprite(words);
      } else if (!AcceptPoseSetting(words, pose)) {
        words.Fail("at, turn, scale, alpha, color or, for a slot, sprite");
      }
    } while (!words.AtEnd());
  }

  void OpenAnimation(WordReader& words) {
    const std::string name(words.Word("a name"));
    m_open = IndexOfNamed(m_data.animations, name).value_or(m_data.animations.size());
    if (m_open == m_data.animations.size()) {
      // Peeks so that the message can quote the word; a missing or unreadable duration counts as 0
      // and fails too. A reopened animation takes no duration, and one written there is left over
      // and fails in ReadFile.
      if (FiniteNumber(words.Peek()).value_or(0) < kShortestAnimation) words.Fail("a duration in seconds");
      m_data.animations.push_back({name, words.Number("a duration"), {}, {}});
    }
    m_section = Section::Animation;
  }

  void ReadEvent(WordReader& words) {
    SkeletonData::Animation& animation = m_data.animations[m_open];
    const float time = ReadTime(words, 0, animation.duration);
    words.Expect(":");
    // The upper bound puts an event after those with the same time, so they keep the order of the
    // file.
    const auto later = std::ranges::upper_bound(animation.events, time, {}, &SkeletonData::Event::time);
    animation.events.insert(later, {time, std::string(words.Word("the event's name"))});
  }

  void ReadTrack(WordReader& words) {
    SkeletonData::Animation& animation = m_data.animations[m_open];
    SkeletonData::Track track;
    track.bone = ReadBoneName(words);
    track.property = words.Read("move, turn, scale, alpha, color or, for a slot, sprite", [&](std::string_view word) {
      const auto property = EnumFromName<Property>(word);
      // An unknown word is empty already and passes through as such; "sprite" is turned away for a
      // bone that is not a slot.
      return property != Property::sprite || m_data.bones[track.bone].isSlot ? property : std::nullopt;
    });
    do {
      const float earliest = track.keys.empty() ? 0 : track.keys.back().time;
      // "turn 0:0, 0.5:90, repeat" gives two keys and a track that repeats. The word counts only
      // after a key later than 0, so a repeating track has a length; otherwise ReadTime rejects
      // it.
      track.repeats = earliest > 0 && words.Accept("repeat");
      if (track.repeats) break;
      SkeletonData::Key& key = track.keys.emplace_back();
      key.time = ReadTime(words, earliest, animation.duration);
      words.Expect(":");
      ReadValue(words, track.property, key);
      if (!words.AtEnd() && words.Peek() != ",") {
        key.ease = words.Read("\",\", linear, sine, in, out, inout, back or bounce", EnumFromName<Ease>);
      }
    } while (words.Accept(","));
    animation.tracks.push_back(std::move(track));
  }

  SkeletonData& m_data;
  Section m_section = Section::Bones;
  /// The skin or animation that lines are being added to.
  size_t m_open = 0;
};

}  // namespace

SkeletonData ParseSkeleton(std::string_view path, std::string_view text) {
  SkeletonData data;
  data.path = path;
  // Must come before the first line is read: ReadBone adds poses to the skins there are, and
  // OpenSkin copies the first.
  data.skins.push_back({std::string(SkeletonData::kDefaultSkin), {}});
  Parser(data).ReadFile(fmt::format("skeletons/{}.skel", path), text, {}, 0);
  return data;
}

}  // namespace torqlet
