#pragma once
// The match details before the toss: both sides named with their flags, both squads as
// rows that unfold one after another, then the user's cards turned up one by one; a
// continue takes them down again and turns up the opponent's, and a second continue ends
// the panel, on which the match screen goes on with the pre-match.

#include "foundation/card.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"
#include "platform/core/task.h"

#include <string>
#include <vector>

namespace mq {
class Button;
class CanvasGroup;
class Image;
class Object;
class Template;
class Text;
} // namespace mq
class StateController;

/// One player row of the squads: name, role icon and tier icon, unfolding into view.
class UIPlayerInfoPanel : public mq::Component {
public:
    mq::Ref<mq::Text> playerName;
    mq::Ref<mq::Image> playerTypeIcon, tierImg;
    /// The row's animated part, with a canvas group.
    mq::Ref<mq::Object> content;
    mq::Ref<mq::Object> lightingObject;
    mq::Vec3 targetTweenPosition{0};

    void UpdateInfo(const std::string& name, const std::string& roleIcon, const std::string& tierIcon);
    /// Folded: the content transparent and flat (its height scale 0).
    void OffsetYZero(float direction);
    /// Unfolds the content over `time` seconds: height scale and opacity to 1.
    void AnimateYScale(float time);
    void ToggleContent(bool on);
    void ToggleLightingSprite(bool on);
    void describe(mq::Fields& f) override;

private:
    mq::Task unfold(float time);
};

class UIMatchDetailsViewer : public mq::Component {
public:
    using OnContinueButtonClickDelegate = mq::StaticEvent<>;
    /// Both sides' cards seen: the match screen goes on.
    static OnContinueButtonClickDelegate& continueButtonClickDelegate();

    mq::Ref<mq::Object> teamParent, opponentParent;
    const mq::Template* infoPrefab = nullptr;
    mq::Ref<mq::Image> ourCountryIcon, oppCountryIcon;
    mq::Ref<mq::Text> ourCountryName, oppCountryName, ourteamName, oppoteamName;
    const mq::Template* _CardPrefabWithoutDrag = nullptr;
    mq::Ref<mq::Object> _ManageTeam_Entry_Screen_GridMainScreenParent_1,
        _ManageTeam_Entry_Screen_GridMainScreenParent_2, _ManageTeam_Entry_Screen_GridMainScreenParent_3,
        _ManageTeam_Entry_Screen_GridMainScreenParent_4;
    mq::Ref<mq::Object> continueButtton;
    mq::Ref<mq::Button> opponentContinueButtton, gameContinueButtton;

    float timeWaitSecond = 0.05f;
    float animTime = 0.02f;
    float cardAnimationDelay = 0.05f;

    mq::Ref<StateController> refStateController;
    std::vector<mq::Ref<UIPlayerInfoPanel>> teamList, opponrentList;
    /// The visible part of each card, in deck order.
    std::vector<mq::Ref<mq::Object>> userCards, oppoCards;
    bool isUserCardDisplayed = true;

    /// Builds both squads and their cards, names the sides and turns up the user's cards.
    void UpdateList(StateController& controller);
    void PlayStartCardAnimation(bool isUser);
    /// Takes that side's cards down again, last first (the continue buttons).
    void PlayEndCardAnimation(bool isUser);
    void HideUserPanel();
    void describe(mq::Fields& f) override;

private:
    std::vector<mq::Ref<UIPlayerInfoPanel>> rows(const std::vector<model::CardRef>& deck, mq::Object& parent);
    std::vector<mq::Ref<mq::Object>> cards(const std::vector<model::CardRef>& deck, mq::Object& first,
                                           mq::Object& second);
    std::vector<mq::Ref<mq::Object>>& currentCardsHolder() { return isUserCardDisplayed ? userCards : oppoCards; }
    void writeNames();
    mq::Task unfoldRows(std::vector<mq::Ref<UIPlayerInfoPanel>> list);
    mq::Task revealCards();
    mq::Task hideCards();
};

void registerMatchDetailsViewer();
