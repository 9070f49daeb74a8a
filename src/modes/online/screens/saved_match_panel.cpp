/*
 * Puts up to two saved exhibitions on cards and lets them take turns in view. Enabling the panel
 * resets the layout, then updatePanel checks the two save files, loads the snapshots and builds
 * the card contents: one function names the sides, savedMatchCard orders them by who is batting,
 * and the card component writes the result to its texts and images. With both saves present, a
 * chain of timed waits and slides runs until the panel is disabled. The x positions of the cards
 * are the state of that chain, and they also tell the continue button which match is in view.
 */
#include "modes/online/screens/saved_match_panel.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/save_game_system.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/scene/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "teams/model/customisation.h"
#include "teams/model/team_data.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

namespace {

constexpr int kShortNameLength = 3;
const mq::Vec4 kDotOn{0, 0, 0, 1};
const mq::Vec4 kDotOff{1};

// The cards move along x in their mask, by their anchored positions.
float localX(const DisplayExihitionData& card) { return mq::rectOf(card.object()).anchoredPosition().x; }

// Changes x alone. The y is read back from the card, so its height in the layout is kept.
void placeAt(DisplayExihitionData& card, float x) {
    mq::RectTransform& rect = mq::rectOf(card.object());
    rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

// The y target is the card's height at the moment of the call, which keeps the move horizontal.
// The tween is returned so that slide can attach a completion to it.
mq::Tween slideTo(DisplayExihitionData& card, float x, float seconds) {
    mq::RectTransform& rect = mq::rectOf(card.object());
    return mq::tween::anchoredPosition(rect, {x, rect.anchoredPosition().y}, seconds);
}

void show(const mq::Ref<mq::Object>& object, bool on) {
    if (object) object->setActive(on);
}

// Switches the whole object that carries the component, and does nothing when the reference is not
// set.
template <class T>
void showRef(const mq::Ref<T>& ref, bool on) {
    if (ref) ref->object().setActive(on);
}

// An index outside the stored innings gives an empty string, so savedMatchCard can ask for the
// second innings without checking that it exists. When an innings has no length of its own, the
// match length is used: 5 overs give 5 * 6 = 30 balls.
std::string score(const model::ExhibitionMatchData& s, int k) {
    if (k < 0 || k >= static_cast<int>(s.innings.size())) return "";
    const auto& in = s.innings[k];
    // Against the innings' own length, which rain in the chase leaves the first innings whole.
    const int length = in.TotalChallengeBalls > 0 ? in.TotalChallengeBalls : s.totalOverMatch * 6;
    return std::to_string(in.TeamRuns) + "/" + std::to_string(in.TeamWickets) + " (" +
           utils::GameUtils::GetOverText(length, in.RemainingBalls) + ")";
}

} // namespace

// Walks the UTF-8 bytes and stops at the start of the fourth character. For "rahul" the loop ends
// at the "u" and returns "RAH"; a name of three characters or fewer comes back whole.
std::string shortSideName(const std::string& name, const std::string& fallback) {
    if (name.empty()) return fallback;
    // Three characters, not bytes, so that a name in Devanagari is never cut inside a character.
    std::string cut;
    int characters = 0;
    for (unsigned char c : name) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character, and other bytes start one.
        const bool starts = (c & 0xC0) != 0x80;
        // The count is compared before it is raised, so the break falls on the fourth starting
        // byte, when the third character has been copied with its continuation bytes.
        if (starts && characters++ == kShortNameLength) break;
        // Upper case applies to ASCII alone, because toupper sees one byte at a time and could
        // damage a longer character.
        cut.push_back(static_cast<char>(c < 0x80 ? std::toupper(c) : c));
    }
    return cut;
}

// Two orders meet here: the sides arrive with the user first, while the card wants the batting
// side first. The names, flags and innings texts must all follow the same order, or a score would
// stand beside the wrong team.
SavedMatchCard savedMatchCard(const model::ExhibitionMatchData& s, const SavedMatchSides& sides) {
    SavedMatchCard card;
    card.totalOvers = s.totalOverMatch;
    card.stadium = uiVenueName(Constants::GetStadiumName(static_cast<int>(s._MatchstadiumName)));
    // Team 1 is the side batting at the save.
    const bool swap = s.isBowlingMode;
    // With isBowlingMode set the user is in the field, so the opponent becomes team 1.
    card.team1Name = swap ? sides.oppShort : sides.userShort;
    card.team2Name = swap ? sides.userShort : sides.oppShort;
    card.flag1 = swap ? sides.oppFlag : sides.userFlag;
    card.flag2 = swap ? sides.userFlag : sides.oppFlag;
    // In the first innings team 2 has no score yet. Its message stays empty and
    // secondInningsStarted stays false, which makes updateData write the "yet to bat" text
    // instead.
    if (s.inningIndex == 0) {
        card.inning1Msg = score(s, 0);
        return card;
    }
    card.secondInningsStarted = true;
    // Team 1 is now the chasing side, so its score is the second innings at index 1, and team 2
    // gets the completed innings at index 0.
    card.inning1Msg = score(s, 1);
    card.inning2Msg = score(s, 0);
    if (s.innings.size() > 1) {
        // The side that bowled in the first innings is the one chasing in the second.
        const bool userChasing = s.innings[0].isBowlingMode;
        const auto& chase = s.innings[1];
        // TotalChallengeRuns is treated as the score to pass, hence the extra run: with 120 to
        // pass and 85 made, 120 - 85 + 1 = 36 are needed.
        card.requiredMsg = uiFormat("need_runs_in_balls", userChasing ? sides.userFull : sides.oppFull,
                                    chase.TotalChallengeRuns - chase.TeamRuns + 1, chase.RemainingBalls);
    }
    return card;
}

// Each tuple pairs a team with pointers into the result, so one loop body fills both sides.
// Without tables, or without an abbreviation in them, the short name falls back to the enum's
// name; without tables the flag name is empty.
SavedMatchSides vsComputerSides(const model::ExhibitionMatchData& s, const model::TeamTables* tables) {
    SavedMatchSides sides;
    const auto& setup = s.exhibitionChallangeData;
    if (!s.isCountryType) {
        // A club match names its clubs.
        for (auto [club, shortName, full, flag] :
             {std::tuple{setup.ourClubType, &sides.userShort, &sides.userFull, &sides.userFlag},
              std::tuple{setup.oppClubType, &sides.oppShort, &sides.oppFull, &sides.oppFlag}}) {
            const auto* entry = tables ? tables->clubs.find(club) : nullptr;
            *shortName = entry && entry->abbrivationName ? *entry->abbrivationName : std::string(mq::enumName(club));
            *full = uiWords(Constants::GetExhibitionclubName(static_cast<int>(club)));
            *flag = tables ? tables->clubs.GetSpriteFromTeam(club) : "";
        }
        return sides;
    }
    for (auto [country, shortName, full, flag] :
         {std::tuple{setup.ourCountryType, &sides.userShort, &sides.userFull, &sides.userFlag},
          std::tuple{setup.oppCountryType, &sides.oppShort, &sides.oppFull, &sides.oppFlag}}) {
        const auto* entry = tables ? tables->countries.find(country) : nullptr;
        *shortName = entry && entry->abbrivationName ? *entry->abbrivationName : std::string(mq::enumName(country));
        *full = uiWords(Constants::GetExhibitionCountryName(static_cast<int>(country)));
        *flag = tables ? tables->countries.GetCountryFlag(country) : "";
    }
    return sides;
}

// A missing user or user name gives the guest names. Without the logo catalogue both flag names
// stay empty, and the rest of the card is still filled.
SavedMatchSides vsPlayerSides(const model::ExhibitionMatchData& s, const model::User* user,
                              const model::CustomisationCatalogue* logos) {
    SavedMatchSides sides;
    const std::string name = user && user->username ? *user->username : "";
    const auto& setup = s.exhibitionChallangeData;
    sides.userShort = shortSideName(name, "GUE");
    sides.oppShort = shortSideName(setup.oppTeamName, "GUE");
    sides.userFull = name.empty() ? "Guest" : name;
    sides.oppFull = setup.oppTeamName;
    if (logos) {
        // With no user, the logo is looked up with 0 for both its number and its type.
        sides.userFlag = user ? logos->logoOf(user->logo, user->logo_type) : logos->logoOf(0, 0);
        sides.oppFlag = logos->logoOf(setup.userCustomizationData.logo, setup.userCustomizationData.logo_type);
    }
    return sides;
}

// One card.

void DisplayExihitionData::describe(mq::Fields& f) {
    f("Flag1", Flag1);
    f("Flag2", Flag2);
    f("stadiumText", stadiumText);
    f("requiredText", requiredText);
    f("Inning1Text", Inning1Text);
    f("Inning2Text", Inning2Text);
    f("oversText", oversText);
}

void DisplayExihitionData::updateData(const std::string& flag1, const std::string& flag2, const std::string& stadium,
                                      int totalOvers, const std::string& team1Name, const std::string& team2Name,
                                      const std::string& inning1Msg, const std::string& inning2Msg,
                                      const std::string& requiredMsg, bool secondInningsStarted) {
    // Pairs of pointers let the loop work on the members themselves. A card without one of the
    // images still gets the other.
    for (auto [image, name] : {std::pair{&Flag1, &flag1}, std::pair{&Flag2, &flag2}}) {
        if (!*image) continue;
        (*image)->setSprite(CardContainer::spriteNamed(*name));
        (*image)->preserveAspect = true;
    }
    if (stadiumText) stadiumText->setText(stadium);
    if (oversText) oversText->setText(uiFormat("overs_count", totalOvers));
    if (Inning1Text) Inning1Text->setText(team1Name + " " + inning1Msg);
    if (Inning2Text) Inning2Text->setText(secondInningsStarted ? team2Name + " " + inning2Msg : uiText("yet_to_bat"));
    // The required line belongs to a chase, so its object is hidden during the first innings.
    if (requiredText) {
        requiredText->setText(requiredMsg);
        requiredText->object().setActive(secondInningsStarted);
    }
}

void DisplayExihitionData::show(const SavedMatchCard& c) {
    updateData(c.flag1, c.flag2, c.stadium, c.totalOvers, c.team1Name, c.team2Name, c.inning1Msg, c.inning2Msg,
               c.requiredMsg, c.secondInningsStarted);
}

// The panel.

void MainMenuExhibitionHandler::describe(mq::Fields& f) {
    f("exhiPanel1", exhiPanel1);
    f("exhiPanel2", exhiPanel2);
    f("ImageDot1", ImageDot1);
    f("ImageDot2", ImageDot2);
    f("continueObj", continueObj);
    f.operation("CbOnContinueClicked", [this] { CbOnContinueClicked(); });
}

// Starts from a blank panel at every enabling: all parts hidden, card 1 in view and card 2 waiting
// on the right. An earlier run may have been interrupted with the cards halfway, so the positions
// have to be set before updatePanel starts a new rotation.
void MainMenuExhibitionHandler::onEnable() {
    if (!_UiScreeenHolder)
        if (auto* holder = object().getComponentInParent<UiScreenHolder>(true))
            _UiScreeenHolder = mq::Ref<UiScreenHolder>(holder);
    showRef(exhiPanel1, false);
    showRef(exhiPanel2, false);
    showRef(ImageDot1, false);
    showRef(ImageDot2, false);
    show(continueObj, false);
    playAnimation = false;
    if (exhiPanel1) placeAt(*exhiPanel1, kShownX);
    if (exhiPanel2) placeAt(*exhiPanel2, kWaitingX);
    updatePanel();
}

// Both waits and the running slides have to end here, since each of them can lead to the next and
// would keep moving the cards of a disabled panel.
void MainMenuExhibitionHandler::onDisable() {
    rotation_.stop();
    turn_.stop();
    cancelSlides();
}

void MainMenuExhibitionHandler::cancelSlides() {
    if (!mq::Tweens::exists()) return;
    if (exhiPanel1) mq::tween::cancel(exhiPanel1->object());
    if (exhiPanel2) mq::tween::cancel(exhiPanel2->object());
}

// Card 1 belongs to the match against the computer and card 2 to the one against a player. The
// rotation and the dots are used when both are saved; a single card stays still in view.
void MainMenuExhibitionHandler::updatePanel() {
    const bool vsComputer = SaveGameSystem::DoesSaveGameExist(Constants::EXHIBITION_MATCH_DATA_FILE);
    const bool vsPlayer = SaveGameSystem::DoesSaveGameExist(Constants::EXHIBITION_MATCH_PvP_DATA_FILE);
    const model::Container* c = containerOf(_UiScreeenHolder);
    auto fillVsPlayer = [&](DisplayExihitionData& card) {
        auto snapshot = SaveGameSystem::LoadGame<model::ExhibitionMatchData>(Constants::EXHIBITION_MATCH_PvP_DATA_FILE);
        if (!snapshot) return;
        // The catalogue is loaded at the first card that needs it and then kept for later updates.
        static const auto logos = model::CustomisationCatalogue::load(mq::Assets::shared().root());
        card.show(savedMatchCard(*snapshot, vsPlayerSides(*snapshot, c ? c->user.get() : nullptr, logos.get())));
    };
    if (vsComputer && exhiPanel1) {
        auto snapshot = SaveGameSystem::LoadGame<model::ExhibitionMatchData>(Constants::EXHIBITION_MATCH_DATA_FILE);
        if (!snapshot) return;
        exhiPanel1->object().setActive(true);
        show(continueObj, true);
        exhiPanel1->show(savedMatchCard(*snapshot, vsComputerSides(*snapshot, model::TeamTables::shared().get())));
        if (vsPlayer && exhiPanel2) {
            exhiPanel2->object().setActive(true);
            showRef(ImageDot1, true);
            showRef(ImageDot2, true);
            if (ImageDot1) ImageDot1->color = kDotOn;
            if (ImageDot2) ImageDot2->color = kDotOff;
            rotation_ = run(rotate());
            fillVsPlayer(*exhiPanel2);
            playAnimation = true;
        }
    } else if (vsPlayer && exhiPanel2) {
        exhiPanel2->object().setActive(true);
        show(continueObj, true);
        // onEnable left this card at 566, outside the view. Nothing will slide it in when it is
        // alone, so it is placed at 0 directly.
        placeAt(*exhiPanel2, kShownX);
        fillVsPlayer(*exhiPanel2);
    }
}

// Expects the incoming card to stand already at its starting place on the right; the callers see
// to that.
void MainMenuExhibitionHandler::slide(DisplayExihitionData& out, DisplayExihitionData& in) {
    // The dot of the card coming in is marked.
    const bool firstIn = &in == exhiPanel1.get();
    if (ImageDot1) ImageDot1->color = firstIn ? kDotOn : kDotOff;
    if (ImageDot2) ImageDot2->color = firstIn ? kDotOff : kDotOn;
    slideTo(out, kLeftX, kSlideSeconds);
    // Both slides last equally long, and the completion hangs on the incoming one alone, so a
    // single next turn is scheduled. By then the coroutine that began this slide has finished, and
    // its handle can be replaced.
    slideTo(in, kShownX, kSlideSeconds).onComplete([this] { turn_ = run(nextTurn()); });
}

mq::Task MainMenuExhibitionHandler::rotate() {
    co_await mq::seconds(kFirstWaitSeconds);
    if (exhiPanel1 && exhiPanel2) slide(*exhiPanel1, *exhiPanel2);
}

// Finds out whose turn it is from the positions. After the first slide card 1 rests at -566, which
// is below the limit of -560, so it jumps to 566 on the right and slides in while card 2 leaves.
// The following turn finds card 2 on the left and does the reverse. With a hold of 3 seconds and a
// slide of 5, a turn comes every 8 seconds.
mq::Task MainMenuExhibitionHandler::nextTurn() {
    co_await mq::seconds(kHoldSeconds);
    if (!exhiPanel1 || !exhiPanel2) co_return;
    if (localX(*exhiPanel1) <= kGoneX) {
        placeAt(*exhiPanel1, kWaitingX);
        slide(*exhiPanel2, *exhiPanel1);
    } else if (localX(*exhiPanel2) <= kGoneX) {
        placeAt(*exhiPanel2, kReturnX);
        slide(*exhiPanel1, *exhiPanel2);
    }
}

// During a slide the card nearer to x = 0 counts as the one in view: with card 1 at -200 and card
// 2 at 366, the match against the computer is offered. Equal distances also give that match,
// because the comparison is strict.
void MainMenuExhibitionHandler::CbOnContinueClicked() {
    // The card in view decides which saved match is offered.
    const bool vsPlayerInView = exhiPanel2 && exhiPanel2->object().activeSelf() &&
                                (!exhiPanel1 || !exhiPanel1->object().activeSelf() ||
                                 std::abs(localX(*exhiPanel2)) < std::abs(localX(*exhiPanel1)));
    if (OnContinue) OnContinue(!vsPlayerInView);
}
