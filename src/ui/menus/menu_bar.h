#pragma once
// The bar that frames the menu scene: the player's name, coins, cash, team-rating and
// squad points along the top, a scrolling news ticker, and five tabs along the bottom that
// switch between the root screens (home, play, squad, store, extras). On the other screens
// the tabs give way to a title that reads like a path: tab, section, screen.

#include "ui/framework/menu_bar.h"

#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Sprite;
class Template;
class Text;
} // namespace mq
namespace model {
class Container;
}
class UiScreenHolder;

class UIMenuHUD : public MenuBar {
public:
    MQ_NESTED_ENUM(MainTab, HOME, PLAY, MANAGECARD, STORE, EXTRAS, COUNT)

    mq::Ref<mq::Text> usernameText, TeamRatingTR, coins, _Text_SquadPoint, _Text_PremiumCoinPoint;
    mq::Ref<mq::Button> shopPlusButtonCoins, shopPlusButtonCash;
    mq::Ref<mq::Object> _BGImage;
    mq::Ref<UiScreenHolder> mUiScreenHolder;
    std::vector<mq::Ref<mq::Button>> headerBtns;
    std::shared_ptr<mq::Sprite> tabSelectionSpr;
    mq::Vec4 selectedLabelColour{1}, deselectedLabelColour{1};
    int previous_index = 0;
    /// The leaderboards' shortcut: the overall list, from its general page.
    void CbOnLeaderBoardIconClicked();
    int selectedTab = 0;
    mq::Ref<mq::Text> refTabName, refSelectionName, refCurrentUIName;
    std::string tabTitle = "HOME";
    std::string selectedSectionName;
    // The news ticker.
    mq::Ref<mq::Object> NewsContentPanel1;
    const mq::Template* newsContent = nullptr;
    bool mStartAutoScroll = false;
    float autoscrollspeed = 100;
    float _ContentStartyPos = 0, _ContentEndyPos = 0, _LerpPerc = 0;
    std::string TRInfo, SquadInfo;
    const mq::Template* tournamentSlotpopup = nullptr;

    void onTabClick(int index) override;
    std::string getSelectedTabName() override;
    void setCurrentUIName(const std::string& name);
    void setSelectedSectionName(const std::string& name) override { selectedSectionName = name; }
    void updateInnerTab() override;
    void ActivatePrefab(bool value) { object().setActive(value); }
    void EnableBG(bool enable);
    void UpdateCoinsUI();
    /// The coin and cash shortcuts: the store's currency tab, on its coins or cash.
    void CbOnShopButtonCliked_Coin() { openStoreCurrency(0); }
    void CbOnShopButtonCliked_Cash() { openStoreCurrency(1); }
    void UpdateSuperBatUI() {}
    void SetHeadingText(const std::string&) {}
    void UpdateCurrencyUi();

    void CbonSquadcliked();
    void CbonTRcliked();
    void showTRInfoPopup();
    void showSQUADInfoPopup();
    /// The player's statistics online; offline, where there is no user, the chip keeps its note.
    void ShowStatPopUp();
    const mq::Template* statsPopup = nullptr;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;

private:
    /// The path drawn within its room.
    void fitInnerTab();
    model::Container* container() const;
    void buildNews();
    mq::Task placeNews();
    void genericPopup(const std::string& heading, const std::string& message);

private:
    void openStoreCurrency(int subTab);
};
