/*
 * Uses the stored language's enum value as an index into skinNames and puts the skin found there
 * on the object's skeleton, provided that the skeleton has its data.
 */
#include "framework/lang/LangPackSkeletonUI.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Bind.h"
#include "framework/lang/LangPack.h"

namespace torqlet {

TQ_BIND(LangPackSkeletonUI, skinNames);

void LangPackSkeletonUI::SetValue(std::string_view skin) {
  Skeleton* skeleton = Get<Skeleton>();
  if (!skin.empty() && skeleton && skeleton->Data()) skeleton->SetSkin(skin);
}

std::string LangPackSkeletonUI::GetSkinName() const {
  const auto language = static_cast<std::size_t>(LangPack::langType());
  // With two names, KOR (0) and ENG (1) have their own skin; THA (4) lies past the end and gets
  // "default".
  return language < skinNames.size() && !skinNames[language].empty() ? skinNames[language] : "default";
}

}  // namespace torqlet
