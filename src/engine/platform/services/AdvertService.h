#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"

namespace torqlet {

/// The rewarded-video network with its consent step. Its events come on the main thread, possibly inside the call that
/// causes them. This class is a network without adverts; the game installs one that has some.
class AdvertService {
 public:
  enum class Consent { Unknown = 0, NotRequired = 1, Refused = 2, Given = 3 };
  using Extras = std::map<std::string, std::string>;

  virtual ~AdvertService() = default;

  static AdvertService& Instance() { return Runtime::Get<AdvertService>(); }

  virtual void RequestConsent() { ConsentCompleted.Emit(""); }
  virtual Consent ConsentState() const { return Consent::NotRequired; }

  virtual void Initialize(std::string_view /*appId*/) {}
  /// Ends in Loaded or FailedToLoad.
  virtual void Load(std::string_view /*unitId*/, const Extras& /*extras*/) { FailedToLoad.Emit(); }
  virtual bool IsLoaded() const { return false; }
  /// Uses up the loaded video. Ends in Closed, after RewardEarned if it was watched to its end.
  virtual void Show() {}

  Signal<std::string> ConsentCompleted;
  Signal<> Loaded;
  Signal<> FailedToLoad;
  /// The reward's type and amount.
  Signal<std::string, double> RewardEarned;
  Signal<> Closed;
};

}  // namespace torqlet
