#pragma once
// The squad before an online match: the eleven dealt one card after another into two rows,
// and the ways on to the ground, to the squad editor and to customisation. The same screen
// shows the opponent's eleven from the match-making, and then only leads back.

#include "foundation/card.h"
#include "platform/core/component.h"
#include "platform/core/task.h"
#include "ui/framework/ui_screen.h"

#include <vector>

namespace mq {
class Button;
class Template;
} // namespace mq

class CardContainer;

class UIScreenMySquad : public UIScreen {
public:
    static constexpr int kFirstGridCards = 6;
    /// Seconds between two cards of the dealing.
    float cardAnimationDelay = 0.05f;

    const mq::Template* _CardTemplateWithoutDrag = nullptr;
    mq::Ref<mq::Object> _ManageTeam_Entry_Screen_GridMainScreenParent_1,
        _ManageTeam_Entry_Screen_GridMainScreenParent_2;
    mq::Ref<mq::Button> gameContinueButtton;
    /// The card faces and widgets, in deck order.
    std::vector<mq::Ref<mq::Object>> userCards;
    std::vector<mq::Ref<CardContainer>> _TempCardContainerlist;

    /// The eleven shown: the user's on MY_SQUAD, else the opponent's of the latest match-making.
    const std::vector<model::CardRef>* shownDeck() const;
    void UpdateCardInfo(const std::vector<model::CardRef>& deck);
    void CbOnContinuePressed();
    void CbOnEditSquadPressed();
    void CbOnCutomizePressed();
    void CbOnBackPressed();
    void PlayStartCardAnimation();
    void PlayEndCardAnimation();
    /// A dealing (or reverse dealing) is running; one stopped with the screen counts as ended.
    bool dealing() const { return mDealing.running(); }

    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void InitScreen() override {}
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { CbOnBackPressed(); }

private:
    void build();
    mq::Task deal();
    mq::Task undeal();
    void showAll();
    bool mBuilt = false;
    mq::TaskHandle mDealing;
};
