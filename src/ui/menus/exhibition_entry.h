#pragma once
// The way into an exhibition that the play tab and the match selection screen share: the
// match chooser, and, when a running match of the chosen kind is saved, the question
// whether to resume it or start anew. The screen that holds it names the two templates
// in its layout and hands itself to each step.

#include "platform/core/handle.h"

namespace mq {
class Fields;
class Template;
} // namespace mq
class Popup;
class PopupMatchChoose;
class UIScreen;

class ExhibitionEntry {
public:
    /// The chooser's answers: against the computer, a player, the store's two panels, the special offer.
    static constexpr int kAgainstComputer = 0, kAgainstPlayer = 1, kStoreBooster = 3, kStoreCash = 4, kSpecialOffer = 5;

    const mq::Template* popupMatchChoose = nullptr;
    const mq::Template* popupMatchConflict = nullptr;
    mq::Ref<PopupMatchChoose> refPopupMatchChoose;
    mq::Ref<Popup> refPopupMatchConflict;
    /// The answer of the saved-match popup (1 new match, 0 resume), kept across the forced advert.
    int index = 0;

    /// Reads the templates "PopupMatchChoose" and "PopupExhibitionMatchConflict".
    void describe(mq::Fields& f);

    /// Opens the chooser; its answer leads to the store, the special offer or an exhibition.
    void ShowMatchChoosePopup(UIScreen& screen);
    /// Answers the chooser: 5 the special offer, 3 and 4 the store's panels, 0 against the
    /// computer and any other against a player.
    void OnMatchChosen(UIScreen& screen, int answer);
    /// The saved-match popup when the save of the current kind exists, else the set-up.
    void SavedMatchCheck(UIScreen& screen);
    void ShowConflictPopup(UIScreen& screen);
};
