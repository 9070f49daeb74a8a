#pragma once
// The duplicate cards: cards the player received a second time, which the backend keeps
// as a list of ids beside the squad and which can only be sold, all at once. Five to a
// page, each with its sell price, and the total.

#include "foundation/card.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Button;
class Template;
class Text;
} // namespace mq
namespace model {
class Container;
}
namespace provider {
class UserProvider;
}

class CardContainer;
class ConnectionPopupScript;

/// One place of a page: the card widget made in it and its sell price.
class DuplicateCardSlot : public mq::Component {
public:
    mq::Ref<mq::Object> _CardParent;
    mq::Ref<mq::Text> _SellAmountText;
    mq::Ref<CardContainer> _CardContainer;

    /// Makes the widget, stretched over _CardParent.
    void SpawnCard(const mq::Template* cardTemplate);
    void describe(mq::Fields& f) override;
};

class DuplicateCardUiscreen : public UIScreen {
public:
    static constexpr int kPerPage = 5;
    static constexpr float kPostDelaySeconds = 0.1f;
    static constexpr const char* mDuplicateCardtext = "Duplicate cards cannot be stored in the inventory.";
    static constexpr const char* mNoDuplicateCardtext = "You Don't have Any Duplicate Cards";

    std::vector<mq::Ref<DuplicateCardSlot>> _DuplicateCardSlotList;
    const mq::Template* _CardTemplate = nullptr;
    mq::Ref<mq::Button> _SellButton, _LeftArrowButton, _RightArrowButton;
    mq::Ref<mq::Text> _Text_TotalCost, _HeadingTexttext;
    mq::Vec2 mHeadingTextAnchorPos{0};
    int mTotalpages = 0, mCurrPage = 1, mTotalCostOfCard = 0;
    /// The id of the sale being posted, so that a retry is paid once.
    std::string mSaleId;

    /// A copy of the catalogue card with that id; null for an id the catalogue lacks.
    model::CardRef GetCard(const std::string& id) const;

    void CbOnLeftArrowClicked();
    void CbOnRightArrowClicked();
    void CbonSellButtonClicked();
    void CbonBackButtonClicked();

    void OpenAbstart() override;
    void CloseAbstart() override;
    void InitScreen() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { CbonBackButtonClicked(); }

private:
    model::Container* container() const;
    void OpenDupliCatecard();
    void showPage();
    mq::Task postSale();
    BackendRequests requests_{*this, _UiScreeenHolder};
};
