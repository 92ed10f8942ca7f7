#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WebRequest.h"
#include "framework/UI_Singleton.h"
#include "framework/resources/Material.h"

namespace torqlet {

class MeshRenderer;
class Texture;
class Widget;

/// Shows pictures from web addresses, one at a time and oldest request first, through the PhotoCache. A target shows
/// only what was asked for last. It survives scene changes.
class ImageLoader : public UI_Singleton<ImageLoader> {
  TQ_COMPONENT(ImageLoader, UI_Singleton<ImageLoader>);

 public:
  /// Told whether the picture could be had. Not called for an empty address or a cancelled request.
  using Callback = std::function<void(bool ok)>;

  /// `rounded` is the corners' radius as a fraction of the picture's size. The default photo shows while loading and
  /// after a failure. `isPixelPerfect` gives the widget the picture's size.
  static void DisplayImage(Texture* uiTexture, std::string url, float rounded, bool UseDefaultPhoto,
                           bool isPixelPerfect, Callback callback = {});
  /// The renderer gets a copy of its material, so that others who share it keep their texture.
  static void DisplayImage(MeshRenderer* renderer, std::string url, float rounded, bool UseDefaultPhoto,
                           bool isPixelPerfect, Callback callback = {});
  static void Cancel(const Widget* target);

  /// Fetches the pictures, five at a time, in place of those of an earlier call.
  static void CacheImages(const std::vector<std::string>& urls, Action callback);

  static Picture defaultPhoto();
  static std::shared_ptr<Material> getMaterial() { return std::make_shared<Material>(); }

 protected:
  void HandleCreated() override;
  void Step(float seconds) override;

 private:
  struct PhotoQueue {
    /// A Texture or a MeshRenderer.
    Ref<Widget> target;
    std::string url;
    float roundedCorner;
    bool useDefaultImage;
    bool isPixelPerfect;
    Callback callback;
    /// While it is being fetched.
    std::optional<WebRequest> transfer;

    void Apply(const Picture& picture) const;
  };

  struct Lane {
    std::deque<std::string> urls;
    std::optional<WebRequest> transfer;
  };

  static void Enqueue(PhotoQueue request);
  void Display();
  void Prefetch();

  std::deque<PhotoQueue> m_downloadQueue;
  std::array<Lane, 5> m_cacheImageUrls;
  Action m_cacheImageCallback;
};

}  // namespace torqlet
