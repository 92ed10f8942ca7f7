/*
 * Holds the cipher, its signed envelope and the Base64 helpers to fixed results. The expected
 * texts come from another tool, so encryption and decryption cannot pass by sharing the same
 * mistake. An envelope is a timestamp, the Base64 ciphertext and a tag, joined by colons; replies
 * may wrap it, or its parts, in several ways.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Crypto.h"
#include "framework/formats/Envelope.h"
#include "framework/formats/TextCodecs.h"

namespace torqlet {
namespace {

// Made with the openssl tool:
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:$PASS -kdfopt salt:$SALT -kdfopt iter:1000 PBKDF2
//   printf $PLAIN | openssl enc -aes-128-cbc -K $FIRST_HALF -iv $SECOND_HALF -a -A
//   printf $BASE64$SALT$TIMESTAMP | openssl dgst -sha256
const std::string kPlain = R"({"success":true,"game":"torqlet"})";
const std::string kBase64 = "Jo1r65iQiEVa7t72WSun0J0RbNpbqMW8JLQcaXE6bVuzt77IazpQ5sOdE7opoFMp";
const std::string kTag = "d5ecaf54676035632b1799a6c171cb5ec2eab505873d26bcaf0efdf684b43c90";
const std::string kEnvelope = "1767603600000:" + kBase64 + ":" + kTag;

class CipherTest : public testing::Test {
 protected:
  // These are the $PASS and $SALT of the commands above; changing either makes the constants
  // invalid. The derived 32 bytes give both key and IV, so equal input always encrypts to equal
  // output.
  const Aes cipher{"0123456789abcdef", "a-salt-of-19-chars."};
};

TEST_F(CipherTest, AgreesWithTheOpensslTool) {
  EXPECT_EQ(cipher.Encrypt(kPlain, Aes::Type::Default, 1767603600000), kEnvelope);
  EXPECT_EQ(cipher.Decrypt(kEnvelope, Aes::Type::Default), kPlain);
  // Fields after the tag are ignored.
  EXPECT_EQ(cipher.Decrypt(kEnvelope + ":ignored", Aes::Type::Default), kPlain);
  // Empty text still yields one full block of padding: 16 bytes, or 24 characters of Base64.
  EXPECT_EQ(Crypto::ToBase64(cipher.Encrypt("", Aes::Type::Simple)), "qyqFoer42wWc24L461xmXw==");
}

TEST_F(CipherTest, RefusesWhatIsNotSigned) {
  // In turn: a timestamp the tag does not cover, no tag, a tag whose first letter is a capital,
  // and nothing at all. Hex digits of a tag must match in case.
  for (const std::string& envelope :
       {fmt::format("1767603600001:{}:{}", kBase64, kTag), fmt::format("1767603600000:{}", kBase64),
        fmt::format("1767603600000:{}:D{}", kBase64, kTag.substr(1)), std::string()}) {
    EXPECT_FALSE(Envelope::Open(cipher, Crypto::ToBase64(envelope))) << envelope;
  }
  EXPECT_FALSE(Envelope::Open(cipher, kBase64));
}

TEST_F(CipherTest, AReplyMayComeInAnyOfFourForms) {
  // In order: the envelope in Base64 with a stray line break, the bare ciphertext, Base64 of the
  // plain text, and the plain text. A body in none of these forms comes back unchanged.
  for (const std::string& body : {Crypto::ToBase64(kEnvelope) + "\n", kBase64, Crypto::ToBase64(kPlain), kPlain}) {
    EXPECT_EQ(Envelope::DecodeReply(cipher, body), kPlain) << body;
  }
  EXPECT_EQ(Envelope::DecodeReply(cipher, "Bad Gateway"), "Bad Gateway");
}

TEST(Base64, TheQuickTestLooksOnlyAtTheEndsAndTheDecoderAtEverything) {
  for (const char* text : {"", "abc", "{abcd", "a===", "abc!"}) EXPECT_FALSE(Util::IsValidBase64String(text)) << text;
  // The space inside "not base" goes unnoticed, and trailing space is not counted in the length.
  // The decoder below refuses misplaced or excess padding and foreign characters.
  for (const char* text : {"true", "YQ== ", "not base"}) EXPECT_TRUE(Util::IsValidBase64String(text)) << text;
  for (const char* text : {"YQ", "Y=Q=", "YQ==YQ==", "====", "YW!j", "YWJj----"})
    EXPECT_FALSE(Crypto::FromBase64(text)) << text;
  // UTF-16 is little-endian without a mark: U+D55C becomes the bytes 5C D5, which encode as XNU=.
  EXPECT_EQ(Util::Base64Encode("한", Util::Encoding::UTF16), "XNU=");
  EXPECT_EQ(Util::Base64Decode("\r\nXNU=", Util::Encoding::UTF16), "한");
}

}  // namespace
}  // namespace torqlet
