/*
 * Holds the one current Runtime and the services it owns, which it destroys in reverse order of
 * adoption.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>
#include <string>

namespace torqlet {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime() {
  if (current) throw std::logic_error("A Runtime exists already");
  current = this;
}

Runtime::~Runtime() {
  while (!m_entries.empty()) {
    // A destructor may ask for another service, which grows the list.
    Entry entry = std::move(m_entries.back());
    m_entries.pop_back();
    // The slot is cleared only after this, so it still points to the service while its destructor
    // runs.
    entry.service.reset();
    *entry.slot = nullptr;
  }
  current = nullptr;
}

void Runtime::Adopt(void*& slot, std::shared_ptr<void> service) {
  if (!current) throw std::logic_error("A service was asked for outside a Runtime");
  slot = service.get();
  // The slot's address is kept for the destructor to clear, so the slot must outlive the Runtime.
  current->m_entries.push_back({&slot, std::move(service)});
}

void Runtime::FailMissing(const char* what) {
  throw std::logic_error(std::string("No service is installed for ") + what);
}

}  // namespace torqlet
