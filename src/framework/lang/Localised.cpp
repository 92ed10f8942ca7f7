/*
 * Calls OnChangeLang at the start and on each later enabling; an enabling before the start is
 * skipped, because HandleStart makes that first call itself.
 */
#include "framework/lang/Localised.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(Localised, OnChangeLang);

void Localised::HandleStart() {
  mStarted = true;
  OnChangeLang();
}

void Localised::HandleEnabled() {
  if (mStarted) OnChangeLang();
}

}  // namespace torqlet
