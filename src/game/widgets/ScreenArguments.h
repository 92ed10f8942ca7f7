#pragma once

#include <memory>
#include <string>

#include "data/Types.h"
#include "ui/popup/PopupData.h"

// The argument records of the popups that the main screen and its widgets open.
namespace torqlet {

struct FaqData;

struct FaqDetailPopupData : PopupData {
  explicit FaqDetailPopupData(std::shared_ptr<const FaqData> row) : data(std::move(row)) {}

  std::shared_ptr<const FaqData> data;
};

struct UnlockGarageSlotPopupData : PopupData {
  UnlockGarageSlotPopupData(Action onClick, torqlet::GarageType garageType, int teamID)
      : OnClick(std::move(onClick)), GarageType(garageType), TeamID(teamID) {}

  /// Adds the slot, once it is paid for.
  Action OnClick;
  torqlet::GarageType GarageType;
  int TeamID;
};

struct ShopInducePopupData : PopupData {
  explicit ShopInducePopupData(std::string message) : desc(std::move(message)) {}

  std::string desc;
};

/// Opens the help page of that row of the "Faq" table.
void ShowFaqDetail(int faqID);

/// Says that gold, diamonds or badges are short. Its OK opens the shop at the page that sells them.
void ShowShortage(WealthType lacking, Action onShopClosed = {});

}  // namespace torqlet
