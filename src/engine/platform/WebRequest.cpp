/*
 * Carries out a web request in one of two ways, chosen in the constructor. A path is answered by
 * the handler in this process and a refused request by a failure; both are complete at once and
 * sit in m_immediate. Anything else becomes a Transfer in a pool that is made for the first of
 * them and shared from then on. The other methods tell the two apart by whether m_transfer is set.
 */
#include "engine/platform/WebRequest.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/platform/Transfer.h"
#include "engine/platform/Url.h"

namespace torqlet {
namespace {

HttpResponse Failure(std::string error) {
  return {.status = 0, .error = std::move(error)};
}

HttpResponse AskLocalServer(const HttpRequest& request) {
  const auto& handler = Web::Instance().localHandler;
  if (!handler) return Failure("No game server is configured");
  try {
    HttpResponse response = handler(request);
    // An error that the handler gave is kept; a bare 404 gets "HTTP status 404", just as from the
    // network.
    if (response.error.empty()) response.error = StatusError(response.status);
    return response;
  } catch (const std::exception& error) {
    // An exception from the handler becomes a failed response with status 0, so callers have one
    // way to see errors.
    return Failure(error.what());
  }
}

// A line break would end the header early and make the rest of it a header of its own.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

WebRequest::WebRequest(HttpRequest request) {
  Web& web = Web::Instance();
  if (request.url.starts_with('/')) {
    m_immediate = AskLocalServer(request);
  } else if (!request.url.starts_with("https://") && !Url::IsLoopback(request.url)) {
    m_immediate = Failure("Only https:// addresses may leave this machine");
  } else if (std::ranges::any_of(request.headers, HasLineBreak)) {
    m_immediate = Failure("A header holds a line break");
  } else {
    if (!web.m_pool) web.m_pool = std::make_shared<TransferPool>();
    m_transfer = std::make_unique<Transfer>(
        web.m_pool, request, Transfer::Options{Settings::Instance().caFile, web.silenceLimit, web.replyLimit});
  }
}

// Defaulted here, where Transfer is a complete type that unique_ptr can delete.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

// Asking is what moves a transfer on, so a caller must keep asking.
bool WebRequest::IsDone() {
  return !m_transfer || m_transfer->Poll();
}

float WebRequest::Progress() const {
  return m_transfer ? m_transfer->Progress() : 1;
}

const HttpResponse& WebRequest::Response() const {
  return m_transfer ? m_transfer->Response() : m_immediate;
}

Web& Web::Instance() {
  return Runtime::Get<Web>();
}

// There is no pool until the first request goes out on the network.
bool Web::IsTransferring() const {
  return m_pool && m_pool->IsBusy();
}

void Web::WaitForTransfers() {
  while (IsTransferring()) m_pool->WaitAndPump();
}

}  // namespace torqlet
