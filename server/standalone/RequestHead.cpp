/*
 * Walks the head line by line up to its empty line and refuses at the first one that breaks a
 * rule. JudgeHead cuts the lines, has ReadRequestLine take the path from the first and reads the
 * rest as fields, of which just the two that frame the body, content-length and transfer-encoding,
 * bear on more than the checks. A refusal is returned as a status and a reason.
 */
#include "server/standalone/RequestHead.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace torqlet::server {
namespace {

RequestHead Refused(int status, std::string reason) {
  return {.status = status, .reason = std::move(reason)};
}

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// The cast keeps bytes from 0x80 up, negative where char is signed, from counting as below 0x20;
// they pass, as does a tab.
bool IsControl(char c) {
  return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
}

bool IsName(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, IsNameCharacter);
}

// Folds only `name`, so `lowerCase` must come in lower case.
bool SameName(std::string_view name, std::string_view lowerCase) {
  return std::ranges::equal(name, lowerCase,
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == text.npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

/// "POST /path HTTP/1.1", with a single space between the three.
bool ReadRequestLine(std::string_view line, RequestHead& head) {
  const std::size_t first = line.find(' '), second = line.find(' ', first + 1);
  if (first == line.npos || second == line.npos || line.find(' ', second + 1) != line.npos) return false;
  const std::string_view target = line.substr(first + 1, second - first - 1), version = line.substr(second + 1);
  if (!IsName(line.substr(0, first)) || target.empty() || std::ranges::any_of(target, IsControl)) return false;
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return false;
  // Without a '?' the whole target is kept; "/a?b=1" gives "/a".
  head.path = target.substr(0, target.find('?'));
  return true;
}

}  // namespace

RequestHead JudgeHead(std::string_view text) {
  RequestHead head;
  std::size_t fields = 0;
  bool hasLength = false, hasChunks = false;
  for (std::size_t at = 0;;) {
    // An LF at the very start has no character before it, so `end == at` is tested before
    // `text[end - 1]`. Text that runs out before an empty line is refused here too.
    const std::size_t end = text.find('\n', at);
    // A lone LF or CR ends a line for some readers and not for others.
    if (end == text.npos || end == at || text[end - 1] != '\r') return Refused(400, "a line does not end in CR LF");
    const std::string_view line = text.substr(at, end - 1 - at);
    if (line.find('\r') != line.npos) return Refused(400, "a line does not end in CR LF");
    if (line.size() > kLongestLine) return Refused(431, "a line of the head is too long");
    const bool first = at == 0;
    at = end + 1;
    if (first) {
      if (!ReadRequestLine(line, head)) return Refused(400, "the request line is not a POST of a path over HTTP/1.1");
      continue;
    }
    if (line.empty()) break;
    // The request line is not counted: the 100th field passes, the 101st is refused.
    if (++fields > kMostFields) return Refused(431, "the head has too many fields");

    // A blank before the colon, or one that starts the line to continue the last field, makes another name.
    const std::size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    if (colon == line.npos || !IsName(name)) return Refused(400, "a field's name is not a word followed by a colon");
    const std::string_view value = TrimBlanks(line.substr(colon + 1));
    if (std::ranges::any_of(value, IsControl)) return Refused(400, "a field holds a control character");
    if (SameName(name, "content-length")) {
      // Even two that agree: a reader in front of the server may take either, or add them up.
      if (hasLength) return Refused(400, "the body has two lengths");
      if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) {
        return Refused(400, "the body's length is not a number");
      }
      hasLength = true;
      // With a 64-bit size_t, up to 19 digits always fit, so stoull cannot throw. A longer value,
      // leading zeros counted, stays at the maximum instead of wrapping to a small one.
      head.length = std::numeric_limits<std::size_t>::max();
      if (value.size() <= std::numeric_limits<std::size_t>::digits10) head.length = std::stoull(std::string(value));
    } else if (SameName(name, "transfer-encoding")) {
      hasChunks = true;
    }
  }
  // Judged after the loop, since the two fields may come in either order.
  if (hasLength && hasChunks) return Refused(400, "the body has both a length and chunks");
  return head;
}

}  // namespace torqlet::server
