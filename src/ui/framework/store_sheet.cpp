/*
 * Mirrors the store's pending sheet onto a panel and sends the player's choice back. Enabling and
 * the store's change event both end in Refresh, which reads the sheet afresh, so no copy of it is
 * held here.
 */
#include "ui/framework/store_sheet.h"

#include "platform/core/fields.h"
#include "platform/device/store.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

void StoreSheetOverlay::onEnable() {
    listen(mq::Store::sheetChanged(), [this] { Refresh(); });
    if (mq::UiSystem::exists())
        back_ = mq::UiSystem::current().onBack(*this, kBackOrder, [] {
            // Declining the key while no sheet is up leaves it to the handlers after this one.
            if (!mq::Store::sheet()) return false;
            mq::Store::answer(mq::Store::Answer::Cancel);
            return true;
        });
    Refresh();
}

void StoreSheetOverlay::Refresh() {
    const mq::StoreSheet* sheet = mq::Store::sheet();
    if (_Sheet) _Sheet->setActive(sheet != nullptr);
    if (sheet && _ProductText) _ProductText->setText(sheet->title);
}

void StoreSheetOverlay::CbOnBuyClicked() { mq::Store::answer(mq::Store::Answer::Buy); }

void StoreSheetOverlay::CbOnCancelClicked() { mq::Store::answer(mq::Store::Answer::Cancel); }

void StoreSheetOverlay::describe(mq::Fields& f) {
    MQ_FIELDS(f, _Sheet, _ProductText);
    f.operation("CbOnBuyClicked", [this] { CbOnBuyClicked(); });
    f.operation("CbOnCancelClicked", [this] { CbOnCancelClicked(); });
}
