/*
 * Gives the config reply its typed form: one record that nests the settings, the two competitions
 * and the advertisement switches. Its sections are each held in a Maybe, so a reader checks that a
 * section is there before using it. A competition comes in two parts, a duration with its window
 * and a detail with its fees and reward blocks. The switches run down from adServer through
 * AdServerToggle to a record for each mode or screen. A struct has to be declared before the one
 * that holds it, which fixes the order below.
 */
#pragma once
// The reply of the config call: application settings, the current league and score
// competitions with their windows (Unix seconds, both ends inside), and the
// advertisement switches, which the advertisement calls also return on their own.
// Spellings such as `ScoreLeaderbaord` and `minAndstableVersion` are part of the format.

#include "foundation/record_types.h"
#include "platform/core/record.h"

namespace model {

struct ApplicationConfig {
    struct AppConfig {
        Text minVersion;
        // An int, while the other version fields are Text, so one comparison can't serve them all.
        int minAndstableVersion = 0;
        Text miniOSstableVersion;
        Text staticDataVersion;
        bool maintenancemode = false;
        int currenttime = 0;
        int maintenancetime = 0;
        List<std::string> news;
        // A new field takes two edits, the member and its name in this list, since the list is
        // what tells the record which fields it has.
        MQ_RECORD(AppConfig, minVersion, minAndstableVersion, miniOSstableVersion, staticDataVersion, maintenancemode,
                  currenttime, maintenancetime, news)
    };

    // The window of the current league. With starttime 1000 and endtime 1600 the league is open at
    // 1000 and still at 1600, so 601 seconds in all. Left at the defaults, both 0, the window has
    // long passed. leagueid also stands in LeagueDetail, which lets a reader check that the window
    // and the rewards belong together.
    struct LeagueDuration {
        Text leagueid;
        Text leaguename;
        Text leagueindex;
        int starttime = 0;
        int endtime = 0;
        Text id;
        MQ_RECORD(LeagueDuration, leagueid, leaguename, leagueindex, starttime, endtime, id)
    };

    // Has the shape of LeagueDuration with its own field names; as those names are part of the
    // format, one struct can't serve both.
    struct ScoreDuration {
        Text scoreid;
        Text scorename;
        Text scoreindex;
        int starttime = 0;
        int endtime = 0;
        Text id;
        MQ_RECORD(ScoreDuration, scoreid, scorename, scoreindex, starttime, endtime, id)
    };

    /// A reward card of a competition block.
    struct Card {
        Text id;
        int tier = 0;
        MQ_RECORD(Card, id, tier)
    };

    /// One reward block of a competition, in list order.
    struct Blockreward {
        int minvalue = 0;
        int maxvalue = 0;
        int matchcount = 0;
        // One block can carry cards, coins and cash together; an empty list and two zeros mean
        // that it gives nothing.
        List<ApplicationConfig::Card> cards;
        int coins = 0;
        int cash = 0;
        MQ_RECORD(Blockreward, minvalue, maxvalue, matchcount, cards, coins, cash)
    };

    // Holds the entry terms and rewards but no times: whether the league is open has to be read
    // from LeagueDuration.
    struct LeagueDetail {
        Text leagueid;
        Text leaguename;
        List<ApplicationConfig::Blockreward> blockrewards;
        int entryfees = 0;
        int teamratingrequired = 0;
        int totalmatches = 0;
        Text id;
        MQ_RECORD(LeagueDetail, leagueid, leaguename, blockrewards, entryfees, teamratingrequired, totalmatches, id)
    };

    // Differs from LeagueDetail only in the names of its first two fields; both use the same
    // Blockreward, so a change to that struct reaches both competitions.
    struct ScoreDetail {
        Text scoreid;
        Text scorename;
        List<ApplicationConfig::Blockreward> blockrewards;
        int entryfees = 0;
        int teamratingrequired = 0;
        int totalmatches = 0;
        Text id;
        MQ_RECORD(ScoreDetail, scoreid, scorename, blockrewards, entryfees, teamratingrequired, totalmatches, id)
    };

    /// Switches of one mode: `Main` is the mode's own master switch, the others name places.
    struct ExhibitionAds {
        bool Main = false;
        bool ModeSelected = false;
        bool PlayMode = false;
        bool StadiumSelection = false;
        bool MatchSettings = false;
        bool PopupConfirmation = false;
        bool PlayingEleven = false;
        bool Toss = false;
        bool BatsmanBowlerSelection = false;
        bool IngameTopPanel = false;
        bool PauseButton = false;
        bool PauseScorecard = false;
        bool PauseSettings = false;
        bool PauseAutoplay = false;
        bool PauseMainMenu = false;
        bool WicketsFall = false;
        bool Four = false;
        bool Six = false;
        bool OverChange = false;
        bool InningsChange = false;
        bool SecondInningsComplete = false;
        bool ResultScene = false;
        bool MatchResume = false;
        MQ_RECORD(ExhibitionAds, Main, ModeSelected, PlayMode, StadiumSelection, MatchSettings, PopupConfirmation,
                  PlayingEleven, Toss, BatsmanBowlerSelection, IngameTopPanel, PauseButton, PauseScorecard,
                  PauseSettings, PauseAutoplay, PauseMainMenu, WicketsFall, Four, Six, OverChange, InningsChange,
                  SecondInningsComplete, ResultScene, MatchResume)
    };

    // A place named in several modes has a separate switch in each: `Four` set here says nothing
    // about `Four` in ExhibitionAds. Close names differ too: `BatsmanSelection` here,
    // `BatsmanBowlerSelection` there.
    struct WagerAds {
        bool Main = false;
        bool ModeSelected = false;
        bool StadiumSelection = false;
        bool PlaceBet = false;
        bool NotEnoughCoins = false;
        bool NotEnoughCash = false;
        bool RandomOpponent = false;
        bool ConfirmPopup = false;
        bool PlayingEleven = false;
        bool BatsmanSelection = false;
        bool WicketsFall = false;
        bool Four = false;
        bool Six = false;
        bool OverChange = false;
        bool PauseButton = false;
        bool PauseScorecard = false;
        bool PauseSettings = false;
        bool PauseMainMenu = false;
        bool SecondInningsComplete = false;
        bool ResultScene = false;
        MQ_RECORD(WagerAds, Main, ModeSelected, StadiumSelection, PlaceBet, NotEnoughCoins, NotEnoughCash,
                  RandomOpponent, ConfirmPopup, PlayingEleven, BatsmanSelection, WicketsFall, Four, Six, OverChange,
                  PauseButton, PauseScorecard, PauseSettings, PauseMainMenu, SecondInningsComplete, ResultScene)
    };

    /// Note `WicketFall` here against `WicketsFall` in the other two mode records.
    struct ScoreAds {
        bool Main = false;
        bool ModeSelected = false;
        bool CountrySelection = false;
        bool BatsmanSelection = false;
        bool StadiumSelection = false;
        bool PlayingEleven = false;
        bool WicketFall = false;
        bool Four = false;
        bool Six = false;
        bool OverChange = false;
        bool PauseButton = false;
        bool PauseScorecard = false;
        bool PauseSettings = false;
        bool PauseMainMenu = false;
        bool SecondInningsComplete = false;
        bool ResultScene = false;
        MQ_RECORD(ScoreAds, Main, ModeSelected, CountrySelection, BatsmanSelection, StadiumSelection, PlayingEleven,
                  WicketFall, Four, Six, OverChange, PauseButton, PauseScorecard, PauseSettings, PauseMainMenu,
                  SecondInningsComplete, ResultScene)
    };

    // Has no `Main`, unlike the mode records, so nothing in it turns all its places off together.
    struct MySquadAds {
        bool BackButton = false;
        bool ChangeLineup = false;
        bool Inventory = false;
        bool Customize = false;
        bool DuplicateCard = false;
        MQ_RECORD(MySquadAds, BackButton, ChangeLineup, Inventory, Customize, DuplicateCard)
    };

    struct SpecialOfferAds {
        bool Claim = false;
        MQ_RECORD(SpecialOfferAds, Claim)
    };

    // Brings its own `Main`, as LeagueAds does, so these two can be switched off whole without
    // touching their places.
    struct NetPracticeAds {
        bool Main = false;
        bool Play = false;
        bool BattingBowlingSelection = false;
        bool PauseButton = false;
        bool PauseMainMenu = false;
        MQ_RECORD(NetPracticeAds, Main, Play, BattingBowlingSelection, PauseButton, PauseMainMenu)
    };

    struct LeagueAds {
        bool Main = false;
        bool LeagueEnter = false;
        bool LeagueExit = false;
        MQ_RECORD(LeagueAds, Main, LeagueEnter, LeagueExit)
    };

    /// True allows the forced advertisement at that place.
    struct AdServerToggle {
        // Stands above the `Main` of each mode record. Like every switch here it starts as false,
        // so a switch that nothing sets allows no advertisement.
        bool MainAdSwitch = false;
        bool ShopOnBack = false;
        bool ScenariosOnBack = false;
        bool TournamentsOnBack = false;
        bool GeneralLeaderboard = false;
        bool LeagueLeaderboard = false;
        bool ScoreLeaderbaord = false;
        // The type is qualified because the member has the same name: inside this struct the plain
        // name means the member, and using it for the type as well is ill-formed. The same holds
        // for the members after it and for AdServerToggle in AdServer.
        Maybe<ApplicationConfig::ExhibitionAds> ExhibitionAds;
        Maybe<ApplicationConfig::WagerAds> WagerAds;
        Maybe<ApplicationConfig::ScoreAds> ScoreAds;
        Maybe<ApplicationConfig::MySquadAds> MySquadAds;
        Maybe<ApplicationConfig::SpecialOfferAds> SpecialOfferAds;
        Maybe<ApplicationConfig::NetPracticeAds> NetPracticeAds;
        Maybe<ApplicationConfig::LeagueAds> LeagueAds;
        bool LowCoins = false;
        bool DailyLogin = false;
        MQ_RECORD(AdServerToggle, MainAdSwitch, ShopOnBack, ScenariosOnBack, TournamentsOnBack, GeneralLeaderboard,
                  LeagueLeaderboard, ScoreLeaderbaord, ExhibitionAds, WagerAds, ScoreAds, MySquadAds, SpecialOfferAds,
                  NetPracticeAds, LeagueAds, LowCoins, DailyLogin)
    };

    /// The per-user advertisement record; `isPurchased` means forced adverts were removed by purchase.
    struct AdServer {
        Text userid;
        Maybe<ApplicationConfig::AdServerToggle> AdServerToggle;
        Text createdAt;
        Text updatedAt;
        // Kept beside the switches, not merged into them: a record can have this true and a
        // place's switch true as well, so a switch alone doesn't settle whether a forced advert
        // may run.
        bool isPurchased = false;
        MQ_RECORD(AdServer, userid, AdServerToggle, createdAt, updatedAt, isPurchased)
    };

    // These names begin in lower case and so don't hide their types, unlike the members of
    // AdServerToggle. Each section stands alone: a league's detail can be present without its
    // duration, so check both before using them together.
    Maybe<ApplicationConfig::AppConfig> appConfig;
    Maybe<ApplicationConfig::LeagueDetail> leagueDetail;
    Maybe<ApplicationConfig::LeagueDuration> leagueDuration;
    Maybe<ApplicationConfig::ScoreDuration> scoreDuration;
    Maybe<ApplicationConfig::ScoreDetail> scoreDetail;
    Maybe<ApplicationConfig::AdServer> adServer;
    MQ_RECORD(ApplicationConfig, appConfig, leagueDetail, leagueDuration, scoreDuration, scoreDetail, adServer)
};

} // namespace model
