#pragma once
// The last set-up step before a match: the stadium from a row of slots, the time of
// day, the pitch and, against a player, the overs with their fee. Continuing checks the
// local balance, charges the entry on the server and enters the match (or, by mode, the
// opponent search or the wager popup). Stadium coin costs are waived on Sundays by the
// server clock in Indian Standard Time.

#include "foundation/game_enums.h"
#include "modes/online/model/exhibition_selection.h"
#include "platform/core/math.h"
#include "platform/core/record.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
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
struct ExhibitionCountryDataContainer;
} // namespace model
class NoAdPopup;
class PopupConfirmBet;
class PopupWagerRequirement;
class PopupWagerSystem;
class UIExhibitionMatchOverPanel;
class UIScreenStadiumSelection;

/// One stadium as the selection screen offers it (content/tables/Stadiums.json).
struct StadiumContainer {
    std::string stadiumName;
    std::string stadiumThumbnail, stadiumDayImage, stadiumNightImage, stadiumRainImage;
    int stadiumIngameCost = 0;
    int stadiumPremiumCost = 0;
    StadiumType stadiumType = StadiumType::GENERIC;
    int noAdCoins = 0;
    bool isPremiumStadium = false;
    int iapValue = 0;
    MQ_RECORD(StadiumContainer, stadiumName, stadiumThumbnail, stadiumDayImage, stadiumNightImage, stadiumRainImage,
              stadiumIngameCost, stadiumPremiumCost, stadiumType, noAdCoins, isPremiumStadium, iapValue)
};

struct StadiumTable {
    std::vector<StadiumContainer> stadiums;
    std::vector<StadiumType> _StadiumTypeOrder;
    MQ_RECORD(StadiumTable, stadiums, _StadiumTypeOrder)
};

/// A time-of-day button: its time, its selected sprite and its image.
struct WeatherUIContainer {
    StadiumTime _STADIUM_TIME = StadiumTime::DAY;
    std::shared_ptr<mq::Sprite> _SelcteSprite;
    mq::Ref<mq::Image> _Image;
};

/// One slot of the stadium row: picture, name and entry cost, or a premium stadium's lock.
class StadiumPrefab : public mq::Component {
public:
    mq::Ref<mq::Text> stadiumNameText, stadiumCost, stadiumPurchaseablePrice;
    mq::Ref<mq::Image> stadiumImage, currencyimage, img_Tint, img_Highlight;
    std::shared_ptr<mq::Sprite> cashImage, videoadImage;
    mq::Ref<mq::Object> btn_Lock;
    mq::Vec4 freeColor{1};
    StadiumContainer mStadiumContainer;
    mq::Ref<UIScreenStadiumSelection> mStadiumSelectionRef;
    mq::Ref<model::Container> container;
    StadiumType stadiumType = StadiumType::GENERIC;

    mq::Image* Img_Tint() const { return img_Tint.get(); }
    mq::Image* Img_Highlight() const { return img_Highlight.get(); }
    void SetSlot(const StadiumContainer& entry, UIScreenStadiumSelection& screen, model::Container* holder);
    /// The offline stadium shows as free and unlocked; an owned premium stadium as "OWNED".
    void CheckIfStadiumIsPurchased(bool isOfflineStadium);
    bool isLocked() const;

    void describe(mq::Fields& f) override;

private:
    void showCost();
    bool owned() const;
};

class UIScreenStadiumSelection : public UIScreen {
public:
    // The stadiums and their slots.
    std::vector<StadiumContainer> stadiumContainerList;
    std::vector<StadiumType> _StadiumTypeOrder, _StadiumTypeOrderClone;
    const mq::Template* slotTemplate = nullptr;
    mq::Ref<mq::Object> _ContentParent;
    std::vector<mq::Ref<StadiumPrefab>> slots;
    const StadiumContainer* mStadiumContainer = nullptr;
    StadiumType stadium = StadiumType::MELBOURNE;
    mq::Ref<mq::Image> stadiumSelectedImage;
    mq::Ref<mq::Text> stadiumSelectedName;
    // Time of day and pitch.
    std::vector<WeatherUIContainer> _WeatherUIContainerList, _WeatherUIContainerListPP;
    mq::Ref<mq::Object> TimePCTab, TimePPTab;
    mq::Ref<mq::Image> pitchDeadImage, pitchDustyImage, pitchGreenImage;
    mq::Ref<mq::Text> pitchDeadText, pitchDustyText, pitchGreenText;
    std::shared_ptr<mq::Sprite> pitchSelectedSprite;
    // The over choice of a versus-player exhibition.
    mq::Ref<mq::Object> overTabParent, overParentPanel;
    const mq::Template* overTemplate = nullptr;
    std::vector<mq::Ref<UIExhibitionMatchOverPanel>> overPannels;
    int currentSelection = -1;
    model::OverCurrency selectedOvercurrency;
    std::shared_ptr<const model::ExhibitionMatchSelectionDataContainer> dataContainer;
    std::shared_ptr<const model::ExhibitionCountryDataContainer> _ExhibitionCountryDataContainer;
    StadiumType mDefaultStadiumType = StadiumType::WANKHEDE;
    StadiumType mDefaultStadiumType_Online = StadiumType::DHARAMSHALA;
    double EST_IST_Time_Diff = 330;
    // Colours.
    mq::Vec4 freeColor{1}, selectedTextColor{1}, deselectedTextColor{1}, buttonDeselectedColor{1};
    mq::Vec4 deselectedAlphaColor{1}, stadiumInfoSelectedColor{1}, stadiumInfoDeselectedColor{1};
    mq::Vec4 coinDeselectedColor{1}, txtSelectColor{1}, txtDeselectColor{1}, coinImgSelectColor{1};
    mq::Vec4 coinImgDeselectColor{1};
    // The match start: popups, fees and requests.
    const mq::Template* popupNotEnoughCoins = nullptr;
    const mq::Template* popupNoAds = nullptr;
    const mq::Template* popupConfirmBet = nullptr;
    const mq::Template* _popupOpponentSearching = nullptr;
    const mq::Template* popupWagerSystem = nullptr;
    mq::Ref<PopupWagerSystem> mPopupWagerSystemRef;
    mq::Ref<PopupWagerRequirement> refPopupNotEnoughCoins;
    mq::Ref<NoAdPopup> refPopupNoAds;
    mq::Ref<PopupConfirmBet> mPopupConfirmBetRef;
    int coinAdReward = 10, cashAdReward = 10;
    bool isVideoAdCash = true;
    bool isNotEnoughNormalCoins = false, isNotEnoughPremiumCoins = false;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override;

    void CbOnSlotClicked(int index);
    void setTimeOfMatch(int value);
    void setTimeOfMatchPlayerVsPlayer(int value);
    void setPitchDifficulty(int value);
    void OnButtonClicked(int row);
    void onBackButtonClicked();
    void CbContinueButtonClicked();

    /// Whether the server day (shifted to Indian time) is a Sunday.
    static bool IsSunday(double realTimeStamp, double shiftMinutes);

    void onCreate() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;

private:
    const StadiumContainer* entryOf(StadiumType type) const;
    int cloneIndexOf(StadiumType type) const;
    void showPreview();
    void setTime(std::vector<WeatherUIContainer>& row, int value);
    void buildOverChoice();
    void freeEntryByVideo(const StadiumContainer& e);
    void AssignOverCost();
    void CheckForCoins();
    void ContinueTheMatch();
    void exhibitionConfirmation();
    void cupConfirmation();
    void deductFees();
    void onDeduction(provider::APIRESPONSE code);
    void ShowRandomOpponentPopup();
    void ShowWagerPopup();
    void CbWagerPopupResult(int answer);
    void ShowNotEnoughCoinPopup(const std::string& title, bool isCash);
    void CbNotEnoughCoinsDelegate(int answer);
    model::Container* holderContainer() const;

    BackendRequests requests_{*this, _UiScreeenHolder};
};
