/*
 * Runs HTTP transfers through one libcurl multi handle, without a thread of its own. A Transfer
 * sets up its easy handle and joins the pool; pumping the pool then moves all the running ones on,
 * so polling one also serves the others. Callbacks gather the reply during the pump, and Finish
 * records the outcome and takes the transfer out of the pool. Each Transfer shares ownership of
 * the pool, which therefore outlives it.
 */
#include "engine/platform/Transfer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/platform/Url.h"

namespace torqlet {

std::string StatusError(int status) {
  return status >= 200 && status < 300 ? "" : fmt::format("HTTP status {}", status);
}

TransferPool::TransferPool() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  m_multi = curl_multi_init();
}

TransferPool::~TransferPool() {
  curl_multi_cleanup(m_multi);
  curl_global_cleanup();
}

void TransferPool::Add(Transfer& transfer) {
  curl_multi_add_handle(m_multi, transfer.m_handle.get());
  m_running.push_back(&transfer);
}

void TransferPool::Remove(Transfer& transfer) {
  // Finish and the destructor both come here, so a second removal must do nothing.
  if (std::erase(m_running, &transfer) > 0) curl_multi_remove_handle(m_multi, transfer.m_handle.get());
}

void TransferPool::Pump() {
  int remaining = 0;
  curl_multi_perform(m_multi, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
    const auto handleOf = [](const Transfer* transfer) { return transfer->m_handle.get(); };
    const auto ended = std::ranges::find(m_running, message->easy_handle, handleOf);
    // Finish removes the handle, after which libcurl's message is no longer valid. The result is
    // passed by value and so is read in time.
    if (ended != m_running.end()) (*ended)->Finish(message->data.result);
  }
  // Goes through a copy, because Finish erases from m_running.
  for (Transfer* transfer : std::vector(m_running)) {
    if (transfer->HasFallenSilent()) transfer->Finish(CURLE_OPERATION_TIMEDOUT);
  }
}

void TransferPool::WaitAndPump() {
  constexpr int kLongestSleepMs = 20;
  curl_multi_poll(m_multi, nullptr, 0, kLongestSleepMs, nullptr);
  Pump();
}

Transfer::Transfer(std::shared_ptr<TransferPool> pool, const HttpRequest& request, Options options)
    : m_pool(std::move(pool)), m_options(std::move(options)) {
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(m_handle.get(), option, value); };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_NOSIGNAL, 1L);
  // Giving up on a name look-up must not wait for the resolver's thread.
  set(CURLOPT_QUICK_EXIT, 1L);
  if (Url::IsLoopback(request.url)) set(CURLOPT_PROXY, "");
  // The given file replaces the default authorities; clearing the path keeps a default folder from
  // adding its own.
  if (!m_options.caFile.empty()) {
    set(CURLOPT_CAINFO, m_options.caFile.c_str());
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  // The size must be set first, as libcurl copies that many bytes when it is given the body. This
  // also lets a body hold zero bytes.
  if (request.body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body->data());
  }
  for (const auto& [name, value] : request.headers) {
    // Appending returns the head of the same list, so ownership is released first; otherwise reset
    // would free the list it is being handed.
    m_headers.reset(curl_slist_append(m_headers.release(), fmt::format("{}: {}", name, value).c_str()));
  }
  set(CURLOPT_HTTPHEADER, m_headers.get());
  set(CURLOPT_WRITEFUNCTION, &OnBody);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_HEADERFUNCTION, &OnHeader);
  set(CURLOPT_HEADERDATA, this);
  // Comes last, once the handle is fully set up. The pool and the callbacks keep this object's
  // address, so it must not move.
  m_pool->Add(*this);
}

Transfer::~Transfer() {
  m_pool->Remove(*this);
}

bool Transfer::Poll() {
  if (!m_done) m_pool->Pump();
  return m_done;
}

float Transfer::Progress() const {
  if (m_done) return 1;
  curl_off_t expected = 0;
  curl_easy_getinfo(m_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  // The expected length is -1 while unknown, which gives 0. With 250 of 1000 bytes here the result
  // is 0.25.
  return expected > 0 ? static_cast<float>(m_response.body.size()) / static_cast<float>(expected) : 0;
}

std::size_t Transfer::OnBody(char* data, std::size_t, std::size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Finish words
  // as a reply that is too large.
  if (transfer.m_response.body.size() + count > transfer.m_options.replyLimit) return 0;
  transfer.m_response.body.append(data, count);
  return count;
}

std::size_t Transfer::OnHeader(char* data, std::size_t, std::size_t count, void* self) {
  constexpr std::size_t kMostHeaders = 200;
  HttpHeaders& headers = static_cast<Transfer*>(self)->m_response.headers;
  const std::string_view line(data, count);
  // The status line "HTTP/1.1 200 OK" and the blank line at the end have no colon and are passed
  // over.
  if (const std::size_t colon = line.find(':'); colon != line.npos) {
    headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
  return headers.size() <= kMostHeaders ? count : 0;
}

bool Transfer::HasFallenSilent() {
  curl_off_t moved = 0;
  curl_easy_getinfo(m_handle.get(), CURLINFO_SIZE_UPLOAD_T, &moved);
  moved += std::ssize(m_response.body) + std::ssize(m_response.headers);
  // The sum only serves to show a change: any body byte, header or uploaded byte since the last
  // look restarts the clock.
  if (std::exchange(m_bytesMoved, moved) != moved) m_lastActivity = SteadyClock::now();
  return SteadyClock::now() - m_lastActivity >= m_options.silenceLimit;
}

void Transfer::Finish(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
  m_response.status = static_cast<int>(status);
  if (result == CURLE_OK) {
    m_response.error = StatusError(m_response.status);
  } else {
    m_response.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
    m_response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    // Part of a body must not pass for a whole one. The status and headers that did arrive are
    // kept.
    m_response.body.clear();
  }
  m_done = true;
  m_pool->Remove(*this);
}

}  // namespace torqlet
