#pragma once
// Dresses both sides of a match: the batting side (striker and non-striker) and the
// fielding side (bowler, fielders and keeper) in their jerseys, the match ball, and the
// two sides' flags on the stadium, by the rules of the game mode (dress_plan.h). A pass
// runs when the match engine asks (ActionGameDecision::UpdatePlayerTexture), when the
// scene starts, and whenever the sides may have changed roles (the user's side went from
// batting to bowling or back, as at the innings break); listeners of OnUpdateColor hear
// when a pass is done. Figures already in the right kit are left alone.

#include "match/presentation/dressing/dress_plan.h"
#include "match/presentation/players/national_kits.h"
#include "match/presentation/players/player_kit.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_event.h"
#include "platform/core/task.h"

#include <optional>
#include <string>
#include <vector>

class StateController;
namespace match {
class GroundTextureUpdater;
}

/// What one side wears: its jersey's art and the colours the figures take from it.
struct SideDress {
    std::string jersey;
    std::optional<mq::players::NationalKit> kit;
};

class PlayerColorManager : public mq::Component {
public:
    /// Raised when a dressing pass is done.
    static mq::StaticEvent<>& OnUpdateColor();

    mq::Ref<StateController> refStateContainer;
    mq::Ref<match::GroundTextureUpdater> _groundTextureUpdater;

    void describe(mq::Fields& f) override;
    void onEnable() override;
    void onStart() override;

    /// Starts one dressing pass.
    void UpdateAllfielderColor();
    /// The squad-logo art of a side: premium (class 1) or standard (0) of that index; any
    /// other class the standard logo 0.
    static std::string getLogo(int logoIndex, int logoClass);
    /// Dresses the fielding side, and the batting side, in the jersey of the last pass.
    void updateFielderMaterial();
    void updateBatsmanMaterial();
    /// Colours a dress table with a national side's or a club's dress: the helmet colour
    /// on "HELMATE", the shirt colour on "Body"; the face is left as it is.
    void UpdateDressColor(const mq::players::DressTable& table, ExhibitionCountry country) const;
    void UpdateDressColor(const mq::players::DressTable& table, ExhibitionClubTeams club) const;
    /// The dress tables of the fielding side's models (bowler, fielders and keeper).
    std::vector<mq::players::DressTable> fieldingDressTables() const;

    /// The colour of the lettering on a jersey (its art's address): the catalogue's default,
    /// or that of the last row that lists the jersey.
    mq::Vec4 letteringColour(const std::string& jersey) const;

    /// The special kit's jersey chosen in this run of the game (tournament matches).
    static std::optional<std::string>& _CurrBagloreJersey();

    /// What the last pass put on (for the match interface and the tests).
    const match::DressPlan& plan() const { return plan_; }
    const SideDress& fielding() const { return fielding_; }
    const SideDress& batting() const { return batting_; }

private:
    mq::Task dressingPass();
    match::DressInputs inputs() const;
    SideDress sideDress(const std::string& jersey, std::optional<ExhibitionCountry> country) const;
    void dressBall();
    void dressBat();
    void dressFlags();

    match::DressPlan plan_;
    SideDress fielding_, batting_;
    std::optional<bool> dressedBowling_;
    std::size_t dressedFigures_ = 0;
};

/// Registers the dressing components and the jersey-kit asset kind.
void registerDressingModule();
