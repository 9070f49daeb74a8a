#pragma once
// The score mode's set-up: bat as long as the first wicket allows, with the player's own
// eleven against a fixed bowling side (national sides) or with one club's squad against
// another's (premier league). It fills the batting and bowling lists, the opponent and the
// game mode, lets the player pick his opening pair and goes on to the ground.

#include "ui/framework/ui_screen.h"

#include <string>
#include <vector>

namespace mq {
class Button;
class Text;
class Template;
} // namespace mq
namespace model {
class Container;
struct Card;
} // namespace model
class Popup;

class UIScreenScoreMode : public UIScreen {
public:
    mq::Ref<mq::Text> txtHighScore;
    mq::Ref<mq::Text> txtHomeCountry, txtRivalCountry, txtHomeClub, txtRivalClub;
    std::vector<mq::Ref<mq::Button>> headerBtns;
    std::vector<mq::Ref<mq::Object>> bodyContents;
    mq::Vec4 selectedTextColor{1}, deselectedTextColor{1};
    const mq::Template* selectPlayerPopup = nullptr;
    int selectedMode = 0;
    int premiumHomeTeam = 0, premiumOppTeam = 1;

    void SelectContnnt(int index);
    void cbOnScoreModeButtonClicked();
    void CbOnBackButtonClicked();
    /// The selectors: a step through the countries or the clubs, by side.
    void CbNextHomeCountry(int step);
    void CbNextRivalCountry(int step);
    void CbNextHomeClub(int step);
    void CbNextRivalClub(int step);
    void CbOnSelectPlayer(int result);

    /// The club squad that a premier-league team number plays with (Delhi outside 1..7).
    static std::string clubSheetOf(int team);

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { CbOnBackButtonClicked(); }

private:
    void showSelectors();
    void startNational();
    void startPremierLeague();
    void openSelection();
    bool parseOpponent(model::Container& c);
    std::vector<std::shared_ptr<model::Card>> clubCards(model::Container& c, int team) const;

    mq::Ref<Popup> popup_;
};
