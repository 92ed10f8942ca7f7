/*
 * Swaps the language and the lookup together, then raises the revision, by which a holder of older
 * texts can notice.
 */
#include "engine/widgets/TextSource.h"

#include "engine/core/Runtime.h"
#include "engine/draw/Typesetter.h"

namespace torqlet {

TextSource& TextSource::Instance() {
  return Runtime::Get<TextSource>();
}

void TextSource::Set(std::string_view language, Lookup lookup) {
  Typesetter::Instance().SetLanguage(language);
  m_lookup = std::move(lookup);
  ++m_revision;
}

}  // namespace torqlet
