#pragma once
// The scenario mode's records: an event and the user's standing in it, a challenge
// with the scorecard it starts from and its objectives. They arrive from the backend
// and are never sent; scorecard figures travel as decimal text.

#include "foundation/record_types.h"
#include "platform/core/enum.h"
#include "platform/core/record.h"

#include <string>
#include <utility>

MQ_ENUM(ScenarioPrimaryChallengeType, SingleTarget, Partnership, Chase, SingleBowler, Spell, Defend)
MQ_ENUM(ScenarioSecondaryChallengeType, PlayerFours, PlayerSix, PlayerStrikerate, PlayerRuns, PlayerBalls, PlayerNotout,
        TeamFours, TeamSix, TeamRunrate, TeamWicketslose)
MQ_ENUM(ScenarioBatsmanStatus, Bowled = 1, Caught, LBW, RunOut, NotOutOnStrike, NotOutOffStrike, DidnotBat)

namespace model {

/// One batting row of a scenario scorecard; the figures travel as decimal text.
struct Player {
    Text playername;
    Text runsscored;
    Text ballsfaced;
    Text fourhit;
    Text sixhit;
    Text cardtier;
    Text cardid;
    int batsmanstatus = 0;
    Text wickettaker1name;
    Text wickettaker1id;
    Text wickettaker2name;
    Text wickettaker2id;
    MQ_RECORD(Player, playername, runsscored, ballsfaced, fourhit, sixhit, cardtier, cardid, batsmanstatus,
              wickettaker1name, wickettaker1id, wickettaker2name, wickettaker2id)
};

/// One bowling row; the first row names the bowler who bowls next.
struct Player2 {
    Text playername;
    Text wicketstaken;
    Text runsgiven;
    Text oversbowled;
    Text maidenovers;
    Text cardtier;
    Text cardid;
    MQ_RECORD(Player2, playername, wicketstaken, runsgiven, oversbowled, maidenovers, cardtier, cardid)
};

struct Team1bat {
    Text teamname;
    Text teamruns;
    Text teamballs;
    Text teamwickets;
    List<Player> players;
    MQ_RECORD(Team1bat, teamname, teamruns, teamballs, teamwickets, players)
};

/// The same members as `Team1bat`, sent under its own key.
using Team2bat = Team1bat;

struct Team1ball {
    Text teamname;
    List<Player2> players;
    MQ_RECORD(Team1ball, teamname, players)
};

struct Team2ball {
    List<Player2> players;
    MQ_RECORD(Team2ball, players)
};

/// The match so far, as two innings.
struct Scorecard {
    Maybe<Team1bat> team1bat;
    Maybe<Team1ball> team1ball;
    Maybe<Team2bat> team2bat;
    Maybe<Team2ball> team2ball;
    MQ_RECORD(Scorecard, team1bat, team1ball, team2bat, team2ball)
};

/// The batsman of a single-target objective; only playerid, targetruns and targetballs are read.
struct Player1 {
    Text playername;
    Text playerid;
    int targetruns = 0;
    int targetballs = 0;
    int startrun = 0;
    int startball = 0;
    int startsix = 0;
    int startfour = 0;
    MQ_RECORD(Player1, playername, playerid, targetruns, targetballs, startrun, startball, startsix, startfour)
};

/// The same members as `Player1`, sent under its own key.
using Player12 = Player1;

/// The same members as `Player1`, sent under its own key.
using Player22 = Player1;

/// The same members as `Player1`, sent under its own key.
using Player13 = Player1;

/// The same members as `Player1`, sent under its own key.
using Player23 = Player1;

/// The batsman a secondary objective is about.
struct Player5 {
    Text playername;
    Text playerid;
    int targetruns = 0;
    int targetballs = 0;
    int targetfours = 0;
    int targetsix = 0;
    int strikerate = 0;
    bool notout = false;
    MQ_RECORD(Player5, playername, playerid, targetruns, targetballs, targetfours, targetsix, strikerate, notout)
};

/// One secondary objective; it counts only when the primary objective is met too.
struct Secondarychallenge {
    Text title;
    int secondarytype = 0;
    int numoffour = 0;
    int numofsix = 0;
    int runrate = 0;
    int wicketslose = 0;
    Maybe<Player5> player;
    MQ_RECORD(Secondarychallenge, title, secondarytype, numoffour, numofsix, runrate, wicketslose, player)
};

/// A named batsman must reach a score (targetballs 0 or less: no limit).
struct Primarychallenge {
    Text title;
    int startrun = 0;
    int startballs = 0;
    int startwicket = 0;
    Maybe<Player1> player1;
    MQ_RECORD(Primarychallenge, title, startrun, startballs, startwicket, player1)
};

/// The two batsmen at the crease must add runs together without losing a wicket.
struct Primarychallenge2 {
    Text title;
    int startrun = 0;
    int startballs = 0;
    int startwicket = 0;
    int targetruns = 0;
    int targetballs = 0;
    Maybe<Player12> player1;
    Maybe<Player22> player2;
    MQ_RECORD(Primarychallenge2, title, startrun, startballs, startwicket, targetruns, targetballs, player1, player2)
};

/// The side must add runs within the balls.
struct Primarychallenge3 {
    Text title;
    int startrun = 0;
    int startballs = 0;
    int startwicket = 0;
    int targetruns = 0;
    int targetballs = 0;
    int wicketsleft = 0;
    Maybe<Player13> player1;
    Maybe<Player23> player2;
    MQ_RECORD(Primarychallenge3, title, startrun, startballs, startwicket, targetruns, targetballs, wicketsleft,
              player1, player2)
};

struct Singletarget {
    Maybe<Primarychallenge> primarychallenge;
    List<Secondarychallenge> secondarychallenge;
    MQ_RECORD(Singletarget, primarychallenge, secondarychallenge)
};

struct Partnership {
    Maybe<Primarychallenge2> primarychallenge;
    List<Secondarychallenge> secondarychallenge;
    MQ_RECORD(Partnership, primarychallenge, secondarychallenge)
};

struct Chase {
    Maybe<Primarychallenge3> primarychallenge;
    List<Secondarychallenge> secondarychallenge;
    MQ_RECORD(Chase, primarychallenge, secondarychallenge)
};

/// The objectives; only the member that challengetype selects is read.
struct Battingchallenge {
    Maybe<Singletarget> singletarget;
    Maybe<Partnership> partnership;
    Maybe<Chase> chase;
    MQ_RECORD(Battingchallenge, singletarget, partnership, chase)
};

/// One scenario challenge: a match under way and the objectives to meet in it.
struct ProgressionChallenge {
    Text challengeid;
    Text challengetitle;
    int challengetype = 0;
    Text matchbio;
    Text matchdate;
    Text matchtime;
    Text matchnumber;
    Text seriesname;
    Text stadiumname;
    int stadiumimage = 0;
    int trophyimage = 0;
    Text userteam;
    Text oppteam;
    int matchovers = 0;
    Maybe<Scorecard> scorecard;
    Maybe<Battingchallenge> battingchallenge;
    Text createdAt;
    Text updatedAt;
    Text id;
    MQ_RECORD(ProgressionChallenge, challengeid, challengetitle, challengetype, matchbio, matchdate, matchtime,
              matchnumber, seriesname, stadiumname, stadiumimage, trophyimage, userteam, oppteam, matchovers, scorecard,
              battingchallenge, createdAt, updatedAt, id)
};

/// One scenario event; eventname is "name_year".
struct ProgressionEvent {
    Text eventid;
    Text eventname;
    int totalstages = 0;
    int totalchallenges = 0;
    int challengesperstage = 0;
    int teamratingrequired = 0;
    int cashrequired = 0;
    int coinsrequired = 0;
    int totalstars = 0;
    bool isnew = false;
    Text background;
    Text id;
    MQ_RECORD(ProgressionEvent, eventid, eventname, totalstages, totalchallenges, challengesperstage,
              teamratingrequired, cashrequired, coinsrequired, totalstars, isnew, background, id)
};

/// The user's standing in one registered event.
struct ProgressionEventStatus {
    Text id;
    Text eventid;
    Text eventname;
    int totalstages = 0;
    Text userid;
    Text username;
    int starsgained = 0;
    int progressionpercentage = 0;
    Text createdAt;
    Text updatedAt;
    MQ_RECORD(ProgressionEventStatus, id, eventid, eventname, totalstages, userid, username, starsgained,
              progressionpercentage, createdAt, updatedAt)
};

/// The reply of the event list. The user has registered for an event exactly when
/// EventStatus holds a record with its eventid.
struct ProgressionEventsBaseResponse {
    using Event = ProgressionEvent;
    using Status = ProgressionEventStatus;
    List<Event> Events;
    List<Status> EventStatus;
    MQ_RECORD(ProgressionEventsBaseResponse, Events, EventStatus)
};

} // namespace model

namespace model {

/// The name and year of an event named "name_year"; both "NA" without a "_".
std::pair<std::string, std::string> eventNameAndYear(const std::string& eventname);
/// The registration price of an event: coins when above 0, else cash when above 0, else free.
struct EventPrice {
    int coins = 0, cash = 0;
};
EventPrice registrationPrice(const ProgressionEvent& event);

} // namespace model
