#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class AlignTools;
class Label;
class Sprite;
class TouchArea;

/// A button with a normal and a locked look, a value text and an icon. Every part is optional, and so is every picture
/// name. While locked it takes no taps if the template gave it its `m_collider`; tabs and the like leave that out. The
/// parts `lock-button`, `price-button` and `tab` are built on it.
class znUIButton : public KWBehaviour {
  TQ_COMPONENT(znUIButton, KWBehaviour);

 public:
  /// For the owner's use.
  int Index = 0;
  Signal<znUIButton&> OnClick;

  /// True for the normal look.
  bool Enabled() const { return m_enalbed; }
  void SetEnabled(bool enabled);
  /// The colour of the value text alone, as for a price that the player cannot pay.
  bool ValueEnabled() const { return m_valueEnalbed; }
  void SetValueEnabled(bool enabled);
  /// The same whatever `EnabledColor` says, and without remembering it.
  void SetValueColor(bool normal);
  void SetColliderEnabled(bool enabled);
  /// The background of the normal look, from the next SetEnabled on.
  void SetNormalSpriteName(std::string_view name) { m_normalSpriteName = name; }

  /// These two lay the row out again. An empty name changes nothing.
  void SetValue(std::string_view text);
  void SetIconSpriteName(std::string_view name);

  void onClick() { OnClick.Emit(*this); }

 private:
  Ref<Sprite> m_bgSprite, m_iconSprite;
  Ref<Label> m_valueLabel, m_descLabel;
  Ref<TouchArea> m_collider;
  Ref<AlignTools> m_alignTools;
  Ref<SceneObject> m_onObject, m_offObject;
  std::string m_normalSpriteName, m_lockSpriteName, m_normalIconSpriteName, m_lockIconSpriteName;
  Color m_normalColor = kBlack, m_lockColor = kBlack, m_descNormalColor = kBlack, m_descLockColor = kBlack;
  /// Whether the icon and the value's colour follow the look.
  bool EnabledIconSprite = true, EnabledColor = true;
  bool m_enalbed = true, m_valueEnalbed = true;
};

}  // namespace torqlet
