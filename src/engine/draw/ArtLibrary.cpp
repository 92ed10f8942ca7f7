/*
 * Reads the SVG files below art once, on construction, and answers lookups from the parsed
 * documents. AddFile sorts each file into shared parts, a sheet of symbols or a single sprite, and
 * Sources indexes the resulting nodes by name and id. Compose gathers what a sprite needs into one
 * SVG text, and Render turns such a text into pixels without touching the library. The indexes
 * hold nodes, views and pointers into the parsed files and m_sprites, so both are deques, which
 * leave their elements in place as they grow.
 */
#include "engine/draw/ArtLibrary.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Problems.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/draw/Cairo.h"
#include "engine/draw/SvgComposer.h"

namespace torqlet {
namespace {

constexpr std::string_view kTextureFolder = "UITexture";
constexpr std::string_view kPartsFolder = "parts";

// Takes the text by value because the words are views into it and the commas are overwritten
// first. "0,0 64,64" and "0 0 64 64" read alike; any other count of words, or one that is no
// number, gives nothing.
std::optional<std::array<float, 4>> FourNumbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  const auto words = SplitWords(text);
  std::array<float, 4> numbers{};
  if (words.size() != numbers.size()) return std::nullopt;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const auto number = ParseNumber<float>(words[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

// "art/UITexture/Shop/box.svg" belongs to "UITexture/Shop", while "art/icons/deep/box.svg" belongs
// to "icons". The path needs at least one slash, since the second piece is read unchecked.
std::string AtlasOf(std::string_view path) {
  const auto folders = Split(path, '/');
  const bool isTexture = folders[1] == kTextureFolder && folders.size() > 3;
  return isTexture ? fmt::format("{}/{}", folders[1], folders[2]) : std::string(folders[1]);
}

bool IsTexture(const SpriteInfo& sprite) {
  return sprite.atlas.starts_with(kTextureFolder);
}

}  // namespace

struct ArtLibrary::Sources {
  // Owns the memory behind the nodes and ids in the members below, so a document must stay for as
  // long as they do.
  std::deque<pugi::xml_document> files;
  IdIndex ids;
  /// By `SpriteInfo::index`.
  std::vector<pugi::xml_node> elements;
  // The keys are views of the id attributes inside the documents.
  std::unordered_map<std::string_view, pugi::xml_node> parts;
  /// Elements inside the parts, whose ids may recur from file to file.
  std::unordered_map<std::string_view, pugi::xml_node> piecesOfParts;
  /// Textures of different folders may share a name; sprites of the atlases come first.
  std::unordered_map<std::string_view, std::vector<const SpriteInfo*>> byName;

  void AddParts(pugi::xml_node parent, bool insidePart = false) {
    for (const pugi::xml_node child : parent.children()) {
      const std::string_view id = child.attribute("id").value();
      // emplace leaves an existing entry alone, so the first definition wins in both maps. Only a
      // repeated part is reported.
      if (!id.empty() && !(insidePart ? piecesOfParts : parts).emplace(id, child).second && !insidePart) {
        Problems::Report(fmt::format("The shared part #{} is defined twice", id));
      }
      // Elements without an id are passed through: an id inside a nameless group is still a part,
      // while below a part everything counts as its pieces.
      AddParts(child, insidePart || !id.empty());
    }
  }

  // The sprite must already be in its final place, because byName keeps its address and a view of
  // its name.
  void AddSprite(const SpriteInfo& sprite, pugi::xml_node element) {
    elements.push_back(element);
    auto& namesakes = byName[sprite.name];
    for (const SpriteInfo* other : namesakes) {
      // Two sprites clash within one atlas, or when neither is a texture. A clash is only
      // reported; both stay in the list.
      if (other->atlas == sprite.atlas || !(IsTexture(*other) || IsTexture(sprite))) {
        Problems::Report(fmt::format("The sprite {} is both in {} and in {}", sprite.name, other->atlas, sprite.atlas));
      }
    }
    namesakes.insert(IsTexture(sprite) ? namesakes.end() : namesakes.begin(), &sprite);
  }

  // Parts win over sprites, and sprites over pieces of parts. An unknown id gives a null node.
  pugi::xml_node Shared(std::string_view id) const {
    if (const auto part = parts.find(id); part != parts.end()) return part->second;
    if (const auto sprite = byName.find(id); sprite != byName.end()) return elements[sprite->second.front()->index];
    const auto piece = piecesOfParts.find(id);
    return piece == piecesOfParts.end() ? pugi::xml_node() : piece->second;
  }
};

ArtLibrary::ArtLibrary() : m_sources(std::make_unique<Sources>()) {
  for (const std::string& path : Assets::Instance().List("art", ".svg")) AddFile(path);
}

ArtLibrary::~ArtLibrary() = default;

const ArtLibrary& ArtLibrary::Instance() {
  return Runtime::Get<ArtLibrary>();
}

void ArtLibrary::AddFile(const std::string& path) {
  // A file that cannot be read becomes an empty text, which fails to parse and is reported below.
  const std::string text = Assets::Instance().Read(path).value_or("");
  pugi::xml_document& document = m_sources->files.emplace_back();
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
    Problems::Report(fmt::format("{}:{}: {}", path, line, result.description()));
    return;
  }
  m_sources->ids.Add(document);

  const pugi::xml_node root = document.child("svg");
  const std::string atlas = AtlasOf(path);
  // Registers one sprite, or reports it and leaves it out. A missing data-slice means no borders,
  // but a missing viewBox is an error, as the sprite's size comes from it.
  const auto add = [&](std::string name, pugi::xml_node element) {
    const auto box = FourNumbers(element.attribute("viewBox").value());
    const auto slices = FourNumbers(element.attribute("data-slice").as_string("0 0 0 0"));
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0 || !slices) {
      Problems::Report(fmt::format("{}: the viewBox and data-slice of {} must each be four numbers", path, name));
      return;
    }
    const auto [x, y, width, height] = *box;
    const auto [left, top, right, bottom] = *slices;
    // The index is the size before the push, and AddSprite appends the element right after, so
    // both lists agree: the third accepted sprite has index 2 in each. A refused sprite returns
    // before either grows.
    m_sprites.push_back(
        {std::move(name), atlas, {width, height}, {x, y}, {left, top, right, bottom}, m_sprites.size()});
    m_sources->AddSprite(m_sprites.back(), element);
  };

  if (atlas == kPartsFolder) {
    m_sources->AddParts(root);
  } else if (root.child("symbol")) {
    for (const pugi::xml_node symbol : root.children("symbol")) add(symbol.attribute("id").value(), symbol);
  } else {
    add(std::filesystem::path(path).stem(), root);
  }
}

const SpriteInfo* ArtLibrary::Find(std::string_view name) const {
  return Find({}, name);
}

const SpriteInfo* ArtLibrary::Find(std::string_view atlas, std::string_view name) const {
  const auto found = m_sources->byName.find(name);
  if (found == m_sources->byName.end()) return nullptr;
  const auto inAtlas = std::ranges::find(found->second, atlas, &SpriteInfo::atlas);
  // Without a match in the atlas the front namesake is taken, which is an atlas sprite if one
  // exists.
  return inAtlas == found->second.end() ? found->second.front() : *inAtlas;
}

const SpriteInfo* ArtLibrary::FindTexture(std::string_view path) const {
  const size_t slash = path.rfind('/');
  const SpriteInfo* sprite = Find(path.substr(0, slash), path.substr(slash + 1));
  // Find falls back to other atlases, so a namesake from elsewhere has to be turned away here.
  return sprite && sprite->atlas == path.substr(0, slash) ? sprite : nullptr;
}

// Sees only atlases with at least one accepted sprite, so the folder of shared parts does not
// count.
bool ArtLibrary::HasAtlas(std::string_view atlas) const {
  return std::ranges::find(m_sprites, atlas, &SpriteInfo::atlas) != m_sprites.end();
}

std::optional<std::string> ArtLibrary::Attribute(const SpriteInfo& sprite, std::string_view id,
                                                 const char* attribute) const {
  const pugi::xml_node source = m_sources->elements[sprite.index];
  // From the nearest place to the farthest. An element that lacks the attribute does not end the
  // search.
  for (const pugi::xml_node element : {FindById(source, id), m_sources->ids.Find(source, id), m_sources->Shared(id)}) {
    if (element.attribute(attribute)) return element.attribute(attribute).value();
  }
  return std::nullopt;
}

std::string ArtLibrary::Compose(const SpriteInfo& sprite) const {
  return SvgComposer::Compose(
      sprite.name, m_sources->elements[sprite.index], [this](std::string_view id) { return m_sources->Shared(id); },
      m_sources->ids);
}

// Returns a bitmap of the requested size even after a failure, blank or drawn in part.
Bitmap ArtLibrary::Rasterise(const SpriteInfo& sprite, int width, int height) const {
  std::string error;
  Bitmap bitmap = Render(Compose(sprite), width, height, error);
  if (!error.empty()) Problems::Report(fmt::format("The sprite {} cannot be drawn: {}", sprite.name, error));
  return bitmap;
}

// Works on its arguments and locals alone and leaves reporting to the caller, which lets
// BackgroundRasteriser call it from its thread. On success `error` is not written, so it should
// come in empty.
Bitmap ArtLibrary::Render(std::string_view svg, int width, int height, std::string& error) {
  Bitmap bitmap = Bitmap::Blank(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};

  GError* failure = nullptr;
  const GObjectPtr<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
  // Runs only if loading succeeded, so `failure` is still null here, as GLib requires.
  if (handle) rsvg_handle_render_document(handle.get(), PaintOn(bitmap).get(), &viewport, &failure);
  // Takes over the GError and frees it after the message has been copied.
  if (const Owned<GError, g_error_free> owned{failure}) error = owned->message;
  return bitmap;
}

}  // namespace torqlet
