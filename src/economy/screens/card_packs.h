#pragma once
// The reveal of cards that a pack or a special reward has granted already: the pack in
// the colours of its kind waits for the open button, opens, and after a pause every card
// flies to its place at once; the continue button shows when the last has landed (at
// once when there are none). The back key never closes it. Beside it, the plain
// unpacking with its tutorial step.

#include "platform/core/task.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Animator;
class Image;
class Template;
struct Sprite;
} // namespace mq
namespace model {
struct Card;
}
class CardContainer;

class PopupOpenCardPack : public Popup {
public:
    /// The look of one kind of pack.
    struct CardPanels {
        std::string cardPackName;
        std::shared_ptr<mq::Sprite> cardSprite, cardPanelSprite, circleGlow, middleGlow, cardGlow;
    };
    static constexpr const char* kOpenTrigger = "OpenPack";

    const mq::Template* cardTemplate = nullptr;
    mq::Ref<mq::Object> cardParent;
    mq::Ref<mq::Animator> animator;
    float cardRevealTime = 1.5f;
    std::vector<mq::Ref<mq::Object>> cardPositions;
    std::vector<mq::Ref<CardContainer>> cards;
    float cardMoveTime = 1;
    float cardScale = 1.3f;
    mq::Ref<mq::Object> btnOpen, btnContinue;
    std::vector<CardPanels> cardPanels;
    mq::Ref<mq::Image> cardImg, circleGlowImg, middleGlowImg, cardGlowImg;
    std::vector<mq::Ref<mq::Image>> cardPanelImg;
    int animationCount = 0;

    /// The granted cards (at most one for each card position are shown) and the pack's look.
    void InitCards(const std::vector<std::shared_ptr<model::Card>>& granted, int index);
    void CbOnOpenClicked();
    void CbOnContinueClicked() { answer(0); }
    const CardPanels* GetCardPanelObject(int index) const;
    mq::Object* BtnOpen() const { return btnOpen.get(); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    mq::Task open();
};

class PopupCardUnPack : public Popup {
public:
    static constexpr const char* kUnpackTrigger = "CardUnPack";

    mq::Ref<mq::Object> _Ftue, _CardUnPackParent, _CloseButton;

    void ShowCardUnPack(bool isFtue);
    void CbFtuetapClicked() { unpack(); }
    void CbOnManageTeamButtonClicked() { answer(1); }
    void CbOnCloseButtonClicked() { answer(0); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    void unpack();
};
