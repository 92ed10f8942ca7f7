/*
 * Turns the entries of an unzipped bundle into resources, with one Load overload for each kind.
 * Pictures, texts and materials are built from the bytes in memory. Templates and sounds are
 * loaded by asset name, so Publish first writes their entry into a folder that is registered with
 * Assets as an override. When no entry matches, the caller's pointer stays as it was.
 */
#include "framework/resources/bundles/AssetBundle.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Crypto.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Bitmap.h"
#include "engine/platform/Device.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateNode.h"
#include "framework/formats/JSONObject.h"
#include "framework/resources/Material.h"

namespace torqlet {
namespace {

/// Where entries lie that the engine reads only from files. It is emptied on its first use in a run.
struct UnpackedFolder {
  UnpackedFolder() {
    std::error_code ignored;
    // Emptied before it is registered, so that no file left from an earlier run is found through
    // the override.
    std::filesystem::remove_all(path, ignored);
    Assets::Instance().AddOverride(path);
  }

  // Initialised before the constructor's body runs, which already uses it.
  std::filesystem::path path = Device::Instance().CacheFolder() / "Unpacked";
};

}  // namespace

const std::string* AssetBundle::Find(std::string_view path, std::string_view extension) const {
  const auto entry = m_entries.find(fmt::format("{}{}", path, extension));
  return entry == m_entries.end() ? nullptr : &entry->second;
}

// The file is named after its content, so a bundle chooses no path on the disk and replaces no built-in file.
std::optional<std::string> AssetBundle::Publish(std::string_view folder, std::string_view path,
                                                std::string_view extension) const {
  const std::string* content = Find(path, extension);
  if (!content) return std::nullopt;
  const std::string name = "bundled/" + Crypto::ToHex(Crypto::Sha256(*content));
  // The folder and the extension are part of the file's path but not of the returned name: a
  // template lies at templates/bundled/HASH.xml and is loaded as bundled/HASH.
  const auto file = Runtime::Get<UnpackedFolder>().path / fmt::format("{}/{}{}", folder, name, extension);
  // A failed write counts as a missing entry, so no name is returned for a file that is not there.
  return WriteFileAtomically(file, *content) ? std::optional(name) : std::nullopt;
}

void AssetBundle::Load(std::string_view path, std::shared_ptr<const Template>& asset) const {
  try {
    // The assignment comes after the load, so a TemplateError leaves the caller's pointer
    // untouched.
    if (const auto name = Publish("templates", path, ".xml")) asset = std::make_shared<Template>(Template::Load(*name));
  } catch (const TemplateError& error) {
    Log::Error("The bundled template {} is passed over: {}", path, error.what());
  }
}

void AssetBundle::Load(std::string_view path, std::shared_ptr<const Picture>& asset) const {
  // The loop does not stop at a hit: with both files present the .jpg replaces the .png, unless
  // the .jpg cannot be decoded.
  for (const std::string_view extension : {".png", ".jpg"}) {
    const std::string* bytes = Find(path, extension);
    if (auto bitmap = bytes ? Bitmap::Decode(*bytes) : std::nullopt) {
      asset = std::make_shared<Picture>(Picture{.bitmap = std::make_shared<Bitmap>(std::move(*bitmap))});
    }
  }
}

void AssetBundle::Load(std::string_view path, std::shared_ptr<const AudioClip>& asset) const {
  // Here too the later extension wins, so an .ogg is taken over a .wav of the same path.
  for (const std::string_view extension : {".wav", ".ogg"}) {
    if (const auto name = Publish("sounds", path, extension)) asset = AudioClip::Load(*name);
  }
}

void AssetBundle::Load(std::string_view path, std::shared_ptr<const std::string>& asset) const {
  if (const std::string* text = Find(path, ".txt")) asset = std::make_shared<std::string>(*text);
}

void AssetBundle::Load(std::string_view path, std::shared_ptr<Material>& asset) const {
  const std::string* text = Find(path, ".json");
  const JSONObject description(text ? *text : "");
  if (!description.HasData()) return;
  std::shared_ptr<const Picture> texture;
  // The texture is looked up in this same bundle only. If it is not there, the material is still
  // made, with an empty mainTexture.
  Load(description.GetString("texture"), texture);
  asset = std::make_shared<Material>();
  asset->shaderName = description.GetString("shader", asset->shaderName);
  // The name and the blend mode are separate fields, so the new name has no effect until this
  // call. An unknown name leaves the blend mode at Normal.
  asset->RefreshShader();
  if (texture) asset->mainTexture = *texture;
}

}  // namespace torqlet
