/*
 * Fills the statistics popup once and then serves its buttons. `onStart` runs `InitPopupStat`
 * unless a caller has done so already; that finds the user through the screen holder and fills the
 * cards, the header and the stat labels. A press on the scroll button starts a coroutine that
 * moves the content and flips `mCurrPanelIndex` on arrival. The canvas group's `interactable` flag
 * is the shared lock: the button handlers ignore presses while it is off, and `scroll` turns it on
 * again at the end.
 */
#include "modes/extras/screens/player_stats.h"

#include "modes/extras/screens/games_service_views.h"

#include "foundation/container.h"
#include "foundation/user.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/device/games_service.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/remote_picture.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <cstdio>

namespace {
// Length of one scroll, and the divisor that turns elapsed time into a share of the way.
constexpr float kScrollSeconds = 0.25f;
constexpr const char* kNotAvailable = "NA";
} // namespace

void PopUpPlayerStats::describe(mq::Fields& f) {
    Popup::describe(f);
    // Lists the references and templates only; run-time state such as `mUser`, `mCurrPanelIndex`
    // and `mGamesServiceView` stays out. A new label has to be added both here and in
    // `statLabels`.
    MQ_FIELDS(f, _Text_Stat_Wager_ChallengesPlayed, _Text_Stat_Wager_ChallengesWon, _Text_Stat_Wager_TotalBetToPlaced,
              _Text_Stat_Wager_TotalBetWon, _Text_Stat_Wager_RunsScored, _Text_Stat_Wager_4s, _Text_Stat_Wager_6s,
              _Text_Stat_Exhibition_MatchesPlayed, _Text_Stat_Exhibition_MatchesWon, _Text_Stat_Exhibition_RunsScored,
              _Text_Stat_Exhibition_OversBowled, _Text_Stat_Exhibition_WicketsTaken, _Text_Stat_Exhibition_4s,
              _Text_Stat_Exhibition_6s, _Text_Stat_Exhibition_FavTeam, _Text_Stat_League_Rank,
              _Text_Stat_League_ChallengesPlayed, _Text_Stat_League_ChallengesWon, _Text_Stat_League_RunsScored,
              _Text_Stat_League_4s, _Text_Stat_League_6s, _CardParent, _CardContainerPrefab, _ProfilePic, _Text_TR,
              _Text_SquadPoint, _Text_Name, _MainScrollButton, _Text_MainScroll, _MainScroll_Content, mCanvasGroup,
              _GamesServiceViewPopup);
    // Operations are bound by string, so renaming a method does not rename its operation.
    f.operation("CbOnSCrollMainButtonClicked", [this] { CbOnSCrollMainButtonClicked(); });
    f.operation("showLeaderboardUI", [this] { showLeaderboardUI(); });
    f.operation("showAchievementUI", [this] { showAchievementUI(); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopUpPlayerStats::onStart() {
    mq::Analytics::logEvent("Player Stats");
    // The bar opens it from its template alone: it fills itself from the signed-in user.
    if (!initialised_) InitPopupStat();
}

// Gathers the labels that are set, skipping empty references, so callers may use each pointer
// without a check. A skipped label shifts those after it: positions match the authored order only
// when all are set.
std::vector<mq::Text*> PopUpPlayerStats::statLabels() const {
    std::vector<mq::Text*> labels;
    for (const auto* label : {&_Text_Stat_Wager_ChallengesPlayed,
                              &_Text_Stat_Wager_ChallengesWon,
                              &_Text_Stat_Wager_TotalBetToPlaced,
                              &_Text_Stat_Wager_TotalBetWon,
                              &_Text_Stat_Wager_RunsScored,
                              &_Text_Stat_Wager_4s,
                              &_Text_Stat_Wager_6s,
                              &_Text_Stat_Exhibition_MatchesPlayed,
                              &_Text_Stat_Exhibition_MatchesWon,
                              &_Text_Stat_Exhibition_RunsScored,
                              &_Text_Stat_Exhibition_OversBowled,
                              &_Text_Stat_Exhibition_WicketsTaken,
                              &_Text_Stat_Exhibition_4s,
                              &_Text_Stat_Exhibition_6s,
                              &_Text_Stat_Exhibition_FavTeam,
                              &_Text_Stat_League_Rank,
                              &_Text_Stat_League_ChallengesPlayed,
                              &_Text_Stat_League_ChallengesWon,
                              &_Text_Stat_League_RunsScored,
                              &_Text_Stat_League_4s,
                              &_Text_Stat_League_6s})
        if (*label) labels.push_back(label->get());
    return labels;
}

// Does not test `initialised_` itself. `SpawnCards` adds widgets without removing earlier ones, so
// a second call would show the squad twice.
void PopUpPlayerStats::InitPopupStat() {
    initialised_ = true;
    // A holder assigned beforehand wins; the search through the parents is only the fallback.
    if (!_UiScreenHolderRef)
        _UiScreenHolderRef = mq::Ref<UiScreenHolder>(object().getComponentInParent<UiScreenHolder>());
    const model::Container* c = containerOf(_UiScreenHolderRef);
    // Without a container there is no user: the cards and header are then skipped, while the stat
    // labels still get their placeholder.
    mUser = c ? c->user : nullptr;
    mCurrPanelIndex = 1;
    OnScrollSelcted(1);
    SpawnCards();
    UpdateMainPanel();
    UpdateStatPanel();
}

// Updates the button alone and moves nothing. The label names the panel that the next press leads
// to, so panel 1 shows the squad text, and the arrow turns by 180 degrees between the two. Other
// panel numbers are ignored.
void PopUpPlayerStats::OnScrollSelcted(int panel) {
    if (panel != 1 && panel != 2) return;
    if (_Text_MainScroll)
        _Text_MainScroll->setText(mq::Translations::shared().get(panel == 1 ? "stats_view_squad" : "stats_view_stats"));
    if (_MainScrollButton) _MainScrollButton->object().setLocalEulerAngles({0, 0, panel == 1 ? 180.f : 0.f});
}

void PopUpPlayerStats::SpawnCards() {
    if (!mUser || !_CardParent || !_CardContainerPrefab || !_UiScreenHolderRef) return;
    for (const auto& card : mUser->userDeck) {
        auto& widget = _CardContainerPrefab->instantiate<CardContainer>(_CardParent.get());
        _UiScreenHolderRef->SetNormalCard(widget, card, false);
    }
}

void PopUpPlayerStats::UpdateMainPanel() {
    if (!mUser) return;
    if (_Text_TR) _Text_TR->setText(std::to_string(mUser->experience));
    if (_Text_SquadPoint) {
        char text[32];
        // `%g` drops trailing zeros: 6.5 prints as "6.5" and 7.0 as "7".
        std::snprintf(text, sizeof text, "%g", static_cast<double>(mUser->squadpoints));
        _Text_SquadPoint->setText(text);
    }
    if (_Text_Name) _Text_Name->setText(mUser->username.value_or(""));
    showRemotePicture(_ProfilePic, mUser->gravatarURL.value_or(""), nullptr, *this);
}

void PopUpPlayerStats::UpdateStatPanel() {
    for (mq::Text* label : statLabels()) label->setText(kNotAvailable);
}

// Panel 1 scrolls to one grid cell's height, panel 2 back to 0. With a cell 600 high, the first
// press goes from 0 to 600 and the next from 600 to 0.
void PopUpPlayerStats::CbOnSCrollMainButtonClicked() {
    if (!_MainScroll_Content || (mCanvasGroup && !mCanvasGroup->interactable)) return;
    auto* rect = _MainScroll_Content->getComponent<mq::RectTransform>();
    if (!rect) return;
    float cell = 0;
    if (auto* grid = _MainScroll_Content->getComponent<mq::GridLayout>()) cell = grid->cellSize().y;
    // Locked before the coroutine starts, so a second press cannot launch a rival scroll from a
    // halfway position.
    if (mCanvasGroup) mCanvasGroup->interactable = false;
    mIsContentTwening = true;
    run(scroll(rect->anchoredPosition().y, mCurrPanelIndex == 1 ? cell : 0));
}

// Moves the content linearly, one step per frame, keeping its x.
mq::Task PopUpPlayerStats::scroll(float from, float to) {
    float elapsed = 0;
    while (elapsed < kScrollSeconds) {
        co_await mq::nextFrame();
        // The clamp makes the last share exactly 1, so a long frame cannot overshoot. With frames
        // of 0.1 s the shares are 0.4, 0.8 and 1.
        elapsed = std::min(kScrollSeconds, elapsed + world().clock().deltaTime());
        // Looked up again after each wait, because the content may have gone since the previous
        // frame.
        auto* rect = _MainScroll_Content ? _MainScroll_Content->getComponent<mq::RectTransform>() : nullptr;
        if (!rect) co_return;
        rect->setAnchoredPosition({rect->anchoredPosition().x, from + (to - from) * (elapsed / kScrollSeconds)});
    }
    if (mCanvasGroup) mCanvasGroup->interactable = true;
    // Flipped only on arrival; until then the index and the button still describe the panel being
    // left.
    mCurrPanelIndex = mCurrPanelIndex == 1 ? 2 : 1;
    OnScrollSelcted(mCurrPanelIndex);
}

// The games service's views open for a signed-in player only.
void PopUpPlayerStats::showLeaderboardUI() {
    openGamesServiceView(static_cast<int>(PopupGamesServiceView::View::LEADERBOARDS));
}
void PopUpPlayerStats::showAchievementUI() {
    openGamesServiceView(static_cast<int>(PopupGamesServiceView::View::ACHIEVEMENTS));
}

// Takes the view as an int because the header only forward-declares `PopupGamesServiceView`, whose
// nested enum cannot be named there. `mGamesServiceView` keeps a second view from opening over the
// first.
void PopUpPlayerStats::openGamesServiceView(int view) {
    if (!mq::GamesService::isSignedIn() || !_GamesServiceViewPopup || mGamesServiceView) return;
    if (mCanvasGroup && !mCanvasGroup->interactable) return;
    auto& popup = _GamesServiceViewPopup->instantiate<PopupGamesServiceView>(object().parent());
    mGamesServiceView = mq::Ref<PopupGamesServiceView>(&popup);
    popup._UiScreenHolderRef = _UiScreenHolderRef;
    popup.Show(static_cast<PopupGamesServiceView::View>(view));
    // Any result closes the view. The callback holds references and tests both, so it does not
    // rely on this popup outliving the view; clearing `mGamesServiceView` lets the next one open.
    popup.SetResult([self = mq::Ref<PopUpPlayerStats>(this), view = mGamesServiceView](int) {
        if (view) view->ClosePopupAbstarct();
        if (self) self->mGamesServiceView = {};
    });
}

// The back key arrives here as button 0, so it too is ignored while the content scrolls.
void PopUpPlayerStats::OnButtonClicked(int button) {
    if (mCanvasGroup && !mCanvasGroup->interactable) return;
    if (_Result) _Result(button);
}
