/*
 * Brings pictures from web addresses onto widgets and can fetch others ahead of need. Requests to
 * show a picture wait in one queue, and Step moves the front one along until it succeeds or fails.
 * The prefetch lanes advance in the same step, independently of that queue. Both paths go through
 * Fetch, which asks the PhotoCache before it starts a transfer, so a picture that was prefetched
 * is later found there.
 */
#include "net/extras/ImageLoader.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Texture.h"
#include "framework/extras/MeshRenderer.h"
#include "framework/resources/ResourcesManager.h"
#include "net/extras/PhotoCache.h"

namespace torqlet {
namespace {

// Corners up to this fraction are left square, which saves making and keeping a rounded copy.
constexpr float kSmallestRounding = 0.01f;

/// Takes the getting of one picture a step further. Nothing while it is under way; then the picture, or null.
std::optional<PhotoCache::Photo> Fetch(const std::string& url, std::optional<WebRequest>& transfer) {
  PhotoCache& cache = PhotoCache::Instance();
  if (!transfer) {
    if (const auto photo = cache.Find(url)) return photo;
    transfer.emplace(HttpRequest{url});
  }
  if (!transfer->IsDone()) return std::nullopt;
  // Emptying the slot lets a lane use it for its next address. A failure returns an optional that
  // is present but holds null, which callers must tell from an empty one, meaning not finished.
  return cache.Store(url, std::exchange(transfer, std::nullopt)->Response());
}

}  // namespace

TQ_BIND(ImageLoader);

// Does nothing when the target is null, since both casts then give null, or when a renderer has no
// material. The pixel-perfect size applies to a Texture only.
void ImageLoader::PhotoQueue::Apply(const Picture& picture) const {
  if (auto* widget = dynamic_cast<Texture*>(target.Get())) {
    picture.ShowOn(*widget);
    if (isPixelPerfect) widget->SetSize(picture.Size());
  } else if (auto* renderer = dynamic_cast<MeshRenderer*>(target.Get()); renderer && renderer->material) {
    renderer->material = std::make_shared<Material>(*renderer->material);
    renderer->material->mainTexture = picture;
  }
}

void ImageLoader::DisplayImage(Texture* uiTexture, std::string url, float rounded, bool UseDefaultPhoto,
                               bool isPixelPerfect, Callback callback) {
  Enqueue({uiTexture, std::move(url), rounded, UseDefaultPhoto, isPixelPerfect, std::move(callback)});
}

void ImageLoader::DisplayImage(MeshRenderer* renderer, std::string url, float rounded, bool UseDefaultPhoto,
                               bool isPixelPerfect, Callback callback) {
  Enqueue({renderer, std::move(url), rounded, UseDefaultPhoto, isPixelPerfect, std::move(callback)});
}

void ImageLoader::Enqueue(PhotoQueue request) {
  // Comes before the check for an empty address, so asking for an empty one still ends what the
  // target was waiting for.
  Cancel(request.target);
  if (request.useDefaultImage) request.Apply(defaultPhoto());
  ImageLoader* self = Instance();
  if (!self || request.url.empty()) return;
  self->m_downloadQueue.push_back(std::move(request));
}

void ImageLoader::Cancel(const Widget* target) {
  ImageLoader* self = Find();
  if (!self || !target) return;
  // A transfer under way goes with its request. The prefetch lanes are not touched.
  std::erase_if(self->m_downloadQueue, [target](const PhotoQueue& request) { return request.target.Get() == target; });
}

void ImageLoader::CacheImages(const std::vector<std::string>& urls, Action callback) {
  ImageLoader* self = Instance();
  if (urls.empty() || !self) {
    if (callback) callback();
    return;
  }
  auto& lanes = self->m_cacheImageUrls;
  // Transfers must go as well as addresses: a Lane does not note which address its transfer is
  // for, so an old reply would be stored under a new address.
  lanes = {};
  // Deals the addresses out in turn: of seven, lane 0 gets the first and sixth, lane 1 the second
  // and seventh, and the other three one each.
  for (std::size_t i = 0; i < urls.size(); ++i) lanes[i % lanes.size()].urls.push_back(urls[i]);
  self->m_cacheImageCallback = std::move(callback);
}

Picture ImageLoader::defaultPhoto() {
  const auto photo = ResourcesManager::LoadAsset<const Picture>(AssetBundleType::None, "UITexture/photo_default");
  return photo ? *photo : Picture();
}

void ImageLoader::HandleCreated() {
  Stage::Instance().KeepAcrossScenes(Object());
}

void ImageLoader::Step(float) {
  Display();
  Prefetch();
}

void ImageLoader::Display() {
  // Requests that a callback adds wait for the next step, so that a callback that retries cannot hold up this one.
  for (std::size_t waiting = m_downloadQueue.size(); waiting > 0 && !m_downloadQueue.empty(); --waiting) {
    PhotoQueue& oldest = m_downloadQueue.front();
    // A target that is gone yields a present null, so its request ends as a failure instead of
    // blocking the queue.
    const auto fetched = oldest.target ? Fetch(oldest.url, oldest.transfer) : PhotoCache::Photo();
    if (!fetched) return;
    // Taken off the queue before the callback, which may add or cancel requests and so change the
    // queue. `oldest` must not be used after the pop.
    const PhotoQueue request = std::move(oldest);
    m_downloadQueue.pop_front();
    if (const PhotoCache::Photo& photo = *fetched) {
      const bool round = request.roundedCorner > kSmallestRounding;
      request.Apply({.bitmap = round ? PhotoCache::Instance().Rounded(photo, request.roundedCorner) : photo});
    }
    if (request.callback) request.callback(*fetched != nullptr);
  }
}

void ImageLoader::Prefetch() {
  // Each lane takes its turn in every step, and may pass several cached addresses at once. A
  // failed address also counts as done, so the callback tells that the work is over, not that all
  // pictures were had.
  bool finished = true;
  for (auto& [urls, transfer] : m_cacheImageUrls) {
    while (!urls.empty() && (urls.front().empty() || Fetch(urls.front(), transfer))) urls.pop_front();
    finished &= urls.empty();
  }
  // The member is emptied before the call, so the callback runs once and may itself call
  // CacheImages without losing the new callback.
  if (finished && m_cacheImageCallback) std::exchange(m_cacheImageCallback, {})();
}

}  // namespace torqlet
