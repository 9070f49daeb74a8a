#pragma once
// The exhibition against the computer: both sides (national or club), the match length
// with its entry price, and the computer's difficulty. It fills the set-up record
// `Container.exhibitionData`, checks that the player can pay, and hands over to the
// stadium screen, which charges the entry and starts the match.

#include "modes/online/model/exhibition_selection.h"
#include "platform/core/math.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace mq {
class Button;
class Image;
class Sprite;
class Template;
class Text;
} // namespace mq
namespace model {
struct Card;
}
class CountryTeamChanger;
class ClubTeamChanger;
class PopupWagerRequirement;

/// Every card an exhibition side can field, as the catalogue gives it: with the play
/// attributes (power, timing, pace and the rest) that the card rules derive from its ratings.
std::vector<std::shared_ptr<model::Card>> exhibitionCardPool(const std::filesystem::path& contentRoot);

/// One match-length option: its overs, its price and the price's icon.
class UIExhibitionMatchOverPanel : public mq::Component {
public:
    mq::Ref<mq::Text> txtOverCount, txtCost;
    mq::Ref<mq::Image> coinImage, highlightImage;
    std::shared_ptr<mq::Sprite> cashSprite, adSprite;
    mq::Ref<mq::Button> button;

    /// Online: coins, else cash, else "FREE" with the advert icon. Offline only the
    /// two-over option changes, to "FREE" without an icon.
    void UpdateInformation(int overs, int coins, int cash);
    void SelectButton(mq::Vec4 textColour, mq::Vec4 iconColour);
    /// The text and icon colours of a chosen or an unchosen option.
    struct Colours {
        mq::Vec4 text, icon;
    };
    /// Chooses option `row` of a row of options: the one chosen before is dimmed, and `current` becomes row.
    static void SelectRow(const std::vector<mq::Ref<UIExhibitionMatchOverPanel>>& panels, int& current, int row,
                          Colours chosen, Colours other);
    void DeselectButton(mq::Vec4 textColour, mq::Vec4 iconColour);

    void describe(mq::Fields& f) override;

private:
    void colour(mq::Vec4 textColour, mq::Vec4 iconColour);
};

class UIScreenExhibitionMatch : public UIScreen {
public:
    std::vector<mq::Ref<UIExhibitionMatchOverPanel>> overPannels;
    int currentSelection = -1;
    model::OverCurrency selectedOvercurrency;
    std::vector<std::shared_ptr<model::Card>> mAllCards;
    bool isNotEnoughNormalCoins = false, isNotEnoughPremiumCoins = false;
    int coinAdReward = 250;
    int cashAdReward = 1;
    bool isVideoAdCash = true;

    // Authored.
    std::shared_ptr<const model::ExhibitionMatchSelectionDataContainer> dataContainer;
    const mq::Template* overTemplate = nullptr;
    mq::Ref<mq::Object> overParent;
    mq::Ref<ClubTeamChanger> ourTeamChanger, oppTeamChanger;
    mq::Ref<CountryTeamChanger> ourCountryTeamChanger, oppCountryTeamChanger;
    std::vector<mq::Ref<mq::Button>> diffBtns;
    mq::Ref<mq::Button> countryTabButton, clubTabButton;
    mq::Ref<mq::Object> countryContent, clubContent;
    mq::Ref<mq::Button> _ContinueButton, _updateSquadButton;
    const mq::Template* popupNotEnoughCoins = nullptr;
    mq::Ref<PopupWagerRequirement> refPopupNotEnoughCoins;
    std::shared_ptr<mq::Sprite> diffSelSprite;
    mq::Vec4 diffSelectColor{1}, diffDeselectColor{1}, selectedTextColor{1}, deselectedTextColor{1};
    mq::Vec4 txtSelectColor{1}, txtDeselectColor{1}, coinImgSelectColor{1}, coinImgDeselectColor{1};

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }

    void InitOvers();
    void OnButtonClicked(int row);
    void CbOnBtnClicked(int tab);
    void CbOnDiffSet(int index);
    void OnTeamSelect(ExhibitionClubTeams club);
    void OnOppTeamSelect(ExhibitionClubTeams club);
    void OnCountryTeamSelect(ExhibitionCountry country);
    void OppCountryTeamSelect(ExhibitionCountry country);
    void CbOnContinueClicked() { ContinueWithStadiumElection(); }
    void CbOnBackClicked();
    void ContinueWithStadiumElection();
    void CheckForCoins();
    void ContinueTheMatch();
    void ShowNotEnoughCoinPopup(const std::string& title, bool isCash);
    void UpdateOverValue(int row);
    /// The squad update is offered while a newer set of team sheets is published.
    void CheckForSqadUpdate();
    /// Downloads the published sheets; the button stays offered when the download failed.
    void UpdateSquad();
    void HandleExhibitionOnAdComplete() { ContinueWithStadiumElection(); }
    /// The last catalogue card with that id, or a new empty card.
    std::shared_ptr<model::Card> FindCardById(const std::string& id) const;

    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { CbOnBackClicked(); }

private:
    void PlayWithAds();
    void loadElevens();
    /// The continue button follows the classic-team lock of both sides.
    void classicTeamLock(ExhibitionCountry mine, ExhibitionCountry other);
    void CbNotEnoughCoinsDelegate(int answer);

    BackendRequests requests_{*this, _UiScreeenHolder};
};
