#pragma once
// The running exhibitions saved on the device, on the home screen: a card for the match
// against the computer and one for the match against another player's squad, each with both
// sides, the stadium, the length, the innings so far and what the chasing side needs. When
// both are saved the two cards take turns. The continue button beside them leads to the
// saved-match popup.

#include "modes/online/model/exhibition_match_data.h"
#include "platform/core/component.h"
#include "platform/core/task.h"

#include <functional>
#include <memory>
#include <string>

namespace mq {
class Image;
class Text;
} // namespace mq
namespace model {
struct CustomisationCatalogue;
struct TeamTables;
struct User;
} // namespace model
class UiScreenHolder;

/// Both sides of a saved match as its card names them, the user's side first.
struct SavedMatchSides {
    std::string userShort, oppShort;
    /// The names the required text uses.
    std::string userFull, oppFull;
    std::string userFlag, oppFlag;
};

/// What one card shows.
struct SavedMatchCard {
    std::string flag1, flag2, stadium, team1Name, team2Name, inning1Msg, inning2Msg, requiredMsg;
    int totalOvers = 0;
    bool secondInningsStarted = false;
};

/// The card of a snapshot: team 1 is the side that was batting at the save.
SavedMatchCard savedMatchCard(const model::ExhibitionMatchData& s, const SavedMatchSides& sides);
/// The sides of a match against the computer: countries, or clubs in a club match.
SavedMatchSides vsComputerSides(const model::ExhibitionMatchData& s, const model::TeamTables* tables);
/// The sides of a match against a player: the user's and the opponent's squad names and logos.
SavedMatchSides vsPlayerSides(const model::ExhibitionMatchData& s, const model::User* user,
                              const model::CustomisationCatalogue* logos);
/// The first three letters of a name in upper case; `fallback` for an empty name.
std::string shortSideName(const std::string& name, const std::string& fallback);

/// One saved-match card.
class DisplayExihitionData : public mq::Component {
public:
    mq::Ref<mq::Image> Flag1, Flag2;
    mq::Ref<mq::Text> stadiumText, requiredText, Inning1Text, Inning2Text, oversText;

    void updateData(const std::string& flag1, const std::string& flag2, const std::string& stadium, int totalOvers,
                    const std::string& team1Name, const std::string& team2Name, const std::string& inning1Msg,
                    const std::string& inning2Msg, const std::string& requiredMsg, bool secondInningsStarted);
    void show(const SavedMatchCard& card);

    void describe(mq::Fields& f) override;
};

class MainMenuExhibitionHandler : public mq::Component {
public:
    /// Local x of the card in view, and of the card waiting beside it.
    static constexpr float kShownX = 0, kWaitingX = 566, kLeftX = -566, kReturnX = 570;
    /// A card further left than this has slid out.
    static constexpr float kGoneX = -560;
    static constexpr float kFirstWaitSeconds = 2, kSlideSeconds = 5, kHoldSeconds = 3;

    mq::Ref<UiScreenHolder> _UiScreeenHolder;
    mq::Ref<DisplayExihitionData> exhiPanel1, exhiPanel2;
    mq::Ref<mq::Image> ImageDot1, ImageDot2;
    mq::Ref<mq::Object> continueObj;
    bool playAnimation = false;
    /// What the continue button asks of the home screen: the saved-match popup of one kind.
    std::function<void(bool vsComputer)> OnContinue;

    void updatePanel();
    /// The continue button: the saved match in view, against the computer or a player.
    void CbOnContinueClicked();

    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

private:
    mq::Task rotate();
    /// Slides the incoming card in and the outgoing one out; the incoming card's arrival starts the next turn.
    void slide(DisplayExihitionData& out, DisplayExihitionData& in);
    mq::Task nextTurn();
    void cancelSlides();
    mq::TaskHandle rotation_, turn_;
};
