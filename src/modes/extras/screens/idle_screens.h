#pragma once
// Two screens that no scene opens, kept whole: the player-statistics screen, which reads the
// shipped statistics file when it first runs and shows nothing of it, and the result scene's
// screen, which does nothing at all.

#include "online/model/account_models.h"
#include "ui/framework/ui_screen.h"

#include <optional>

namespace mq {
class Text;
}

class UIScreenPlayerStats : public UIScreen {
public:
    /// Authored labels that nothing writes.
    mq::Ref<mq::Text> matchPlayed, matchWon, sixes, fours;
    /// The statistics read from the shipped file; empty until the screen has run, or when the
    /// file does not read.
    std::optional<model::PlayerStats> stats;

    void InitScreen() override {}
    void OpenAbstart() override { Open(); }
    void CloseAbstart() override { Close(); }
    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override {}
};

class UIScreenResultScene : public UIScreen {
public:
    void InitScreen() override {}
    void OpenAbstart() override {}
    void CloseAbstart() override {}

protected:
    void onBackPressed() override {}
};
