#pragma once
// Swipe carousels that pick a side: the previous side on the left, the selected one in
// the middle, the next on the right. A turn moves by one with a short animation and
// wraps at both ends; the three names are written under the flags and, for country and
// club sides, the selected side's squad rating is drawn as five partly filled stars.
// A carousel only announces its choice (`OnTeamSelect`); its screen decides what it means.

#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

#include <string>
#include <vector>

namespace mq {
class Image;
class Text;
class Template;
} // namespace mq

/// One side of a carousel and the flag object that shows it.
template <class Side>
struct CarouselEntry {
    Side country{};
    mq::Ref<mq::Object> obj;
};

/// What the country and club carousels share; `Side` is the value they select.
template <class Side>
class SideCarousel : public mq::Component {
public:
    using Entry = CarouselEntry<Side>;

    // The three name texts; a turn skips a side text that is absent.
    mq::Ref<mq::Text> selecteCountryText, prevCountryText, nextCountryText;
    // Anchor objects whose positions and scales are the layout's targets.
    mq::Ref<mq::Object> leftPos, leftMostPos, rightPos, rightMostPos, mainPos;
    int selectedTeamIndex = 0, prevIndex = 0, nextIdnex = 0;
    float alphaVal = 0.8f;
    float TeamRating = 0;
    std::vector<mq::Ref<mq::Image>> starFillImages;
    /// Raised with the default side when the carousel first runs, and after every turn.
    mq::Event<Side> OnTeamSelect;

    void OnLeftSwipe();
    void OnRightSwipe();
    void OnLeftSpriteAnim() { AnimateFlags(); }
    void OnRightSpriteAnim() { AnimateFlags(); }
    Side GetSelCountry() const;

    void onStart() override;
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

protected:
    /// The list and default in force now (the country carousel follows the offline flag).
    virtual std::vector<Entry>& OnlineTeams() = 0;
    virtual Side defaultSide() const = 0;
    virtual std::string displayName(Side side) const = 0;
    virtual float rating(Side side) const = 0;
    /// The flag of a side, for entries made from the authored list of sides.
    virtual std::string flagOf(Side side) const = 0;
    /// The authored sides of each list; their flag objects are made from `flagTemplate` under this object.
    void buildEntries(std::vector<Entry>& entries, const std::string& sides);

    const mq::Template* flagTemplate = nullptr;
    /// Where the flags are made (this object when not authored).
    mq::Ref<mq::Object> flagParent;

private:
    void computeNeighbours();
    void updateVisibility();
    void layOut();
    void writeNames();
    void AnimateFlags();
    void UpdateRating();
    void announce();
    bool pendingLayout_ = false;
};

/// The national sides of the exhibition set-up.
class CountryTeamChanger : public SideCarousel<ExhibitionCountry> {
public:
    /// The lock that each classic team's flag carries online, until the team is owned.
    static constexpr const char* kClassicTeamLock = "menus/classic_team_lock";
    ExhibitionCountry defaultOnlineSelectedTeam = ExhibitionCountry::India;
    ExhibitionCountry defaultOfflineSelectedteam = ExhibitionCountry::India;
    std::vector<Entry> onlineTeams, offlineTeam;

    void onCreate() override;
    void describe(mq::Fields& f) override;

protected:
    std::vector<Entry>& OnlineTeams() override;
    ExhibitionCountry defaultSide() const override;
    std::string displayName(ExhibitionCountry side) const override;
    float rating(ExhibitionCountry side) const override;
    std::string flagOf(ExhibitionCountry side) const override;

private:
    std::string onlineSides_, offlineSides_;
};

/// The city clubs of the exhibition set-up.
class ClubTeamChanger : public SideCarousel<ExhibitionClubTeams> {
public:
    ExhibitionClubTeams defaultOnlineSelectedTeam = ExhibitionClubTeams::MUM;
    std::vector<Entry> onlineTeams;

    void onCreate() override;
    void describe(mq::Fields& f) override;

protected:
    std::vector<Entry>& OnlineTeams() override { return onlineTeams; }
    ExhibitionClubTeams defaultSide() const override { return defaultOnlineSelectedTeam; }
    std::string displayName(ExhibitionClubTeams side) const override;
    float rating(ExhibitionClubTeams side) const override;
    std::string flagOf(ExhibitionClubTeams side) const override;

private:
    std::string sides_;
};
