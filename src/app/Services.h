#pragma once

namespace torqlet {

/// Installs the desktop's advert network and app store, and lets leaving and returning set and cancel the reminders.
/// Call it once in a run, before the first scene.
void ConnectServices();

}  // namespace torqlet
