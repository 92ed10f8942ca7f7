#pragma once

#include "engine/platform/Device.h"

namespace torqlet {

/// The device with the desktop's own clipboard and browser. It needs the window to be open.
class DesktopDevice final : public Device {
 public:
  std::string Clipboard() const override;
  void SetClipboard(std::string_view text) override;
  void KeepScreenAwake() override;

 private:
  bool Launch(const std::string& url) override;
};

}  // namespace torqlet
