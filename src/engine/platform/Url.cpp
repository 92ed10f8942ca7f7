/*
 * Decides whether an address stays on this machine and escapes text for use in one. Both lean on
 * libcurl, so addresses are read by the same rules as in the transfers. An address that cannot be
 * parsed has an empty host and counts as remote.
 */
#include "engine/platform/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/Strings.h"

namespace torqlet::Url {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

/// The host as the transfer itself will read it, so that "http://localhost@elsewhere" fools nobody.
std::string Host(std::string_view url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return {};
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
  return CurlText(host, curl_free).get();
}

}  // namespace

bool IsLoopback(std::string_view url) {
  const std::string host = Host(url);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return EqualsIgnoringCase(host, "localhost") || host == "[::1]";
}

std::string Escape(std::string_view text) {
  // Given a length of 0, libcurl would measure the text itself, and a view need not end in a zero
  // byte.
  if (text.empty()) return {};
  return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free).get();
}

}  // namespace torqlet::Url
