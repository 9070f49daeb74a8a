#pragma once
// The stage of the match screen's gallery pages: a ground behind the bowler's arm with the
// players in their places, a running exhibition, and the match screen over them, as the
// player sees them in a match.

#include "foundation/game_enums.h"
#include "playtest/gallery.h"
#include "ui/match/hud_sample.h"

#include <memory>

class UIScreenHUD;
class UiScreenHolder;

namespace playtest {

/// How the ground looks on a page.
struct GalleryGround {
    StadiumType venue = StadiumType::WANKHEDE;
    StadiumTime time = StadiumTime::NIGHT;
    PitchType pitch = PitchType::DUSTY;
};

struct HudStage {
    /// Builds the ground and starts an exhibition of that many overs.
    HudStage(GalleryShot& shot, GalleryGround ground = {}, int overs = 5);

    /// Puts the match screen over the ground and runs its first frame. The screen's start
    /// sets a fresh innings up, so a page that wants its own sets it after this.
    UIScreenHUD& showScreen();

    Gamedata& g() { return *match->controller->_GameData; }
    StateController& controller() { return *match->controller; }

    GalleryShot& shot;
    std::unique_ptr<ScreensHidden> hidden;
    std::unique_ptr<hud_sample::Match> match;
    UIScreenHUD* hud = nullptr;
    UiScreenHolder* holder = nullptr;
};

} // namespace playtest
