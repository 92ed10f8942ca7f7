#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/Settings.h"
#include "framework/formats/Aes.h"

namespace torqlet {

/// The cipher with this run's pass phrase and salt, made once.
inline const Aes& GameCipher() {
  if (const Aes* cipher = Runtime::Find<Aes>()) return *cipher;
  const Settings& settings = Settings::Instance();
  return Runtime::Install(std::make_unique<Aes>(settings.cipherPassphrase, settings.cipherSalt));
}

}  // namespace torqlet
