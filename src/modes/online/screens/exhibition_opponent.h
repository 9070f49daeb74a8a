#pragma once
// The choice of an exhibition against another player's squad: one that the backend finds
// near the player's own, or a friend's. The screen records the choice and moves on: a
// random opponent through the squad, the ground and the search to the face-off.

#include "ui/framework/ui_screen.h"

class UIScreenExhibitionOpponentFinding : public UIScreen {
public:
    /// A squad that the backend finds.
    void searchForOpponent();
    void CbOnBackButtonClicked();

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;
};
