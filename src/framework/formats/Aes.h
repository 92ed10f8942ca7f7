#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torqlet {

/// The cipher between the game and its server, which share a pass phrase and a salt (see Settings). Key and IV are
/// derived once. Safe from any thread.
class Aes {
 public:
  enum class Type {
    None,     ///< The bytes as they are.
    Default,  ///< The signed envelope "timestamp:base64(ciphertext):tag".
    Simple,   ///< The bare ciphertext.
  };

  Aes(std::string passphrase, std::string salt);

  const std::string& getDefaultKey() const { return DefaultKey; }
  const std::string& getSalt() const { return Salt; }

  /// `timestamp`, in milliseconds since 1970, goes into an envelope.
  std::string Encrypt(std::string_view textToEncrypt, Type type, std::int64_t timestamp = 0) const;
  /// Nothing for a wrong tag or a damaged ciphertext. An envelope's age is not checked.
  std::optional<std::string> Decrypt(std::string_view textToDecrypt, Type type) const;

  static std::string ByteToString(std::string_view bytes);

 private:
  std::string Tag(std::string_view base64, std::string_view timestamp) const;

  std::string DefaultKey;
  std::string Salt;
  std::string m_key;
  std::string m_iv;
};

}  // namespace torqlet
