#pragma once

namespace torqlet {

class PopupUI;

/// Takes the price. When the diamonds fall short it takes nothing and offers the shop, and `offer` is refreshed once
/// that closes.
bool PayDiamonds(PopupUI& offer, int price);

}  // namespace torqlet
