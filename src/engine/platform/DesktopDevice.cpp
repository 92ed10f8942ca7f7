#include "engine/platform/DesktopDevice.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"

namespace torqlet {

std::string DesktopDevice::Clipboard() const {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) Log::Warning("Nothing was copied: {}", SDL_GetError());
}

void DesktopDevice::KeepScreenAwake() {
  SDL_DisableScreenSaver();
}

// SDL hands the link to xdg-open as one argument, with no shell in between, and does not wait for the browser.
bool DesktopDevice::Launch(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("{} could not be opened: {}", url, SDL_GetError());
  return false;
}

}  // namespace torqlet
