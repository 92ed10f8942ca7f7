/*
 * Turns calls for web requests into records on one queue and works through them in turn. Post and
 * Get fill a record, Enqueue appends it, and doRequest starts Download for the oldest one unless
 * m_isLoading shows that another is running. Download waits for the reply or the timeout, tells
 * the callback, clears the flag and calls doRequest again, which either goes on or destroys the
 * object.
 */
#include "net/extras/HttpManager.h"

#include <fmt/format.h>

#include "engine/platform/Url.h"
#include "engine/scene/Bind.h"
#include "framework/PrefsManager.h"
#include "framework/util/CategoryLog.h"

namespace torqlet {
namespace {

using HttpStatus = HttpManager::HttpStatus;

// The maps sort by name, so fields a=1 and b=2 give "a=1&b=2" in whatever order they were added.
// Those of m_paramBytes come first, and a name in both maps is sent twice.
std::string EncodeForm(const HttpManager::HttpQueue& record) {
  std::vector<std::string> pairs;
  for (const auto* fields : {&record.m_paramBytes, &record.m_param}) {
    for (const auto& [name, value] : *fields) pairs.push_back(Url::Escape(name) + '=' + Url::Escape(value));
  }
  return fmt::to_string(fmt::join(pairs, "&"));
}

HttpStatus StatusOf(const HttpResponse& response) {
  using enum HttpManager::HttpStatus;
  if (response.error.empty()) return Ok;
  if (response.timedOut) return Timeout;
  // Reached only with an error that is not a timeout. A 404 gives NotFound, while a code outside
  // this list, such as 502, gives Unknown.
  for (const HttpStatus known : {NotFound, BadRequest, Forbidden, ServerException}) {
    if (response.status == static_cast<int>(known)) return known;
  }
  return Unknown;
}

}  // namespace

TQ_BIND(HttpManager);

void HttpManager::Post(std::string url, std::string data, CallbackByte callback) {
  Enqueue({std::move(url), Method::Post, std::move(callback), {}, {}, {}, std::move(data)});
}

void HttpManager::Post(std::string url, Fields param, CallbackByte callback) {
  Enqueue({std::move(url), Method::Post, std::move(callback), {}, std::move(param)});
}

void HttpManager::Get(std::string url, Fields param, CallbackByte callback) {
  Enqueue({std::move(url), Method::Get, std::move(callback), {}, std::move(param)});
}

void HttpManager::Enqueue(HttpQueue record) {
  HttpManager* self = Instance();
  // Without an instance the record is dropped and its callback is not called.
  if (!self) return;
  self->m_downloadQueue.push_back(std::move(record));
  self->doRequest();
}

HttpHeaders HttpManager::GetHeader() const {
  HttpHeaders headers;
  if (PrefsManager::isValidCookieInfo()) headers.emplace_back("COOKIE", PrefsManager::GetCookieInfo());
  headers.emplace_back("Content-Type", "application/json");
  return headers;
}

void HttpManager::HandleCreated() {
  Stage::Instance().KeepAcrossScenes(Object());
}

void HttpManager::doRequest() {
  if (m_isLoading) return;
  if (m_downloadQueue.empty()) return Object().Destroy();
  HttpQueue next = std::move(m_downloadQueue.front());
  m_downloadQueue.pop_front();
  // Set before the routine starts, so that an Enqueue from now on only adds to the queue.
  m_isLoading = true;
  StartRoutine(Download(std::move(next)));
}

HttpRequest HttpManager::RequestFor(const HttpQueue& record) const {
  const std::string& url = record.m_url;
  if (record.m_bytes) return record.m_bytes->empty() ? HttpRequest{url} : HttpRequest{url, record.m_bytes, GetHeader()};
  const std::string form = EncodeForm(record);
  if (record.m_method == Method::Post) return {url, form, GetHeader()};
  if (form.empty()) return {url, std::nullopt, GetHeader()};
  // An address that already has a query is extended: "x?a=1" with the form "b=2" becomes
  // "x?a=1&b=2", and "x" becomes "x?b=2".
  return {url + (url.find('?') == url.npos ? '?' : '&') + form, std::nullopt, GetHeader()};
}

Routine HttpManager::Download(HttpQueue record) {
  record.loadTime = DateTime::Now();
  // The query, the fields and the headers may all hold secrets.
  Log::i(Log::Category::Http,
         fmt::format("[{}->_download_7] queue:{}", TAG, record.m_url.substr(0, record.m_url.find('?'))));

  // This stands if the loop ends without a reply, and StatusOf turns it into Timeout.
  HttpResponse response{.status = 0, .error = "Timeout", .timedOut = true};
  // A start that the clock, set back, has put in the future counts from now.
  const auto isWaiting = [&] { return PinToNow(record.loadTime) || DateTime::Now() - record.loadTime <= HttpTimeout; };
  // The request belongs to the loop, so it is gone before the callback runs, after a timeout too.
  for (WebRequest request(RequestFor(record)); isWaiting();) {
    co_await NextStep{};
    if (request.IsDone()) {
      response = request.Response();
      break;
    }
  }

  const HttpStatus status = StatusOf(response);
  const bool ok = status == HttpStatus::Ok;
  // Stored before the callback and the next request. Headers are built when a record's turn comes,
  // so one that was already waiting carries the new cookie too.
  if (const auto cookie = response.Header("SET-COOKIE"); cookie && ok) PrefsManager::SetCookieInfo(*cookie);
  // The flag is still set here, so a callback may enqueue more without starting a second download
  // or ending the manager.
  if (record.m_callBackByte) {
    record.m_callBackByte(status, response.body);
  } else if (record.m_callBackString) {
    record.m_callBackString(status, ok ? std::optional(response.body) : std::nullopt);
  }
  // Has to come before doRequest, which would otherwise return at once and leave the queue
  // standing.
  m_isLoading = false;
  doRequest();
}

}  // namespace torqlet
