// playtest: the whole game, headless, driven by touches. Results go to standard
// output, the log to standard error.

#include "app/game.h"
#include "foundation/game_enums.h"
#include "platform/core/enum.h"
#include "platform/render/window.h"
#include "playtest/bench.h"
#include "playtest/bot_verbs.h"
#include "playtest/drive_protocol.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "playtest/gallery.h"
#include "playtest/laws.h"
#include "playtest/tool_verb.h"
#include "tools/tools_module.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

// Declares every verb with its options, parses the command line, settles what the parser cannot
// check alone, then launches the game and hands it to the chosen verb. The verbs fill shared
// option structs, which works because one run has exactly one verb. The order matters: picture
// size, overs and the need for pictures are all decided before the driver is made from the
// options. Exit code 2 stands for a bad size or number of overs, 1 for a failed launch or an
// exception that reaches this function.
int main(int argc, char** argv) {
    CLI::App app{"The whole game, headless, driven by touches", "playtest"};
    // Exactly one verb, so a command line without one fails in the parser, and the dispatch at the
    // end can rely on one of them being set.
    app.require_subcommand(1);
    playtest::LaunchOptions options;
    // Kept as text here and split into width and height after the parsing.
    std::string size;
    // Gives a verb the options of the launch. Every verb binds the same variables, so a default
    // holds for all of them.
    auto common = [&](CLI::App* verb) {
        verb->add_option("--data", options.data, "Data folder (default: a fresh temporary folder)");
        verb->add_option("--seed", options.seed, "Seed of the game's random numbers (1)");
        verb->add_option("--fps", options.fps, "Frames a second of game time (60)")->check(CLI::Range(1, 1000));
        verb->add_option("--size", size, "Picture size WIDTHxHEIGHT (1280x720)");
        verb->add_option("--now", options.now, "The calendar at the start, in Unix seconds");
        verb->add_flag("--offline", options.offline, "Play without the network");
        verb->add_option("--server", options.server, "Backend to talk to");
        verb->add_option("--competition-minutes", options.competitionMinutes,
                         "Length of a league or score window of the backend inside the game, in minutes");
    };
    auto* drive = app.add_subcommand("drive", "Read one command a line and answer each with one line of JSON");
    common(drive);
    auto* gallery = app.add_subcommand("gallery", "Write pictures of every screen, popup and scene");
    common(gallery);
    std::string galleryDir;
    playtest::GalleryOptions galleryOptions;
    // The first bare word is the folder because DIR is added first. The words after it are
    // filters: "out home" writes to out and keeps only the pages matching home.
    gallery->add_option("DIR", galleryDir, "Folder for the pictures")->required();
    gallery->add_option("FILTER", galleryOptions.filters, "Only pages whose folder/name contains one of these");
    gallery->add_flag("--check", galleryOptions.check,
                      "Fail on a text that does not fit its box, overlaps another or is left untranslated");
    gallery->add_flag("--english", galleryOptions.english,
                      "With --check, also fail on English words that no translation covers (hi and mr)");
    gallery->add_option("--language", galleryOptions.language, "The language of the pages: en, hi or mr (en)")
        ->check(CLI::IsMember({"en", "hi", "mr"}));
    auto* match = app.add_subcommand("match", "Play exhibitions against the computer from launch to their results");
    common(match);
    // Shared by match and film, which therefore read the same names into the same fields.
    playtest::MatchOptions matchOptions;
    std::string skill = "average";
    // No check is attached here, because which lengths are allowed also depends on --offline.
    // checkOvers decides once everything is parsed.
    match->add_option("--overs", matchOptions.overs, "Overs a side: 2, 5, 10, 20 or 50 (only 2 offline)")->required();
    match->add_option("--matches", matchOptions.matches, "How many matches (1)")->check(CLI::PositiveNumber);
    match->add_option("--skill", skill, "The bot's skill (average)")
        ->check(CLI::IsMember({"novice", "average", "expert"}));
    match->add_option("--difficulty", matchOptions.difficulty, "The computer's difficulty (medium)")
        ->check(CLI::IsMember({"easy", "medium", "hard"}));
    auto controlOptions = [&](CLI::App* verb) {
        verb->add_option("--control", matchOptions.control, "The batting control: SWIPE or JOYSTICK (the game's)")
            ->check(CLI::IsMember({"SWIPE", "JOYSTICK"}));
        verb->add_option("--camera", matchOptions.camera, "The camera: PRO or BOWLER (the game's)")
            ->check(CLI::IsMember({"PRO", "BOWLER"}));
    };
    controlOptions(match);
    match->add_flag("--watch", matchOptions.watch, "Watch every cut-scene instead of skipping it");
    // How the bot plays the riskier game, for the matches that go looking for its dismissals.
    auto planOptions = [&](CLI::App* verb) {
        // Commas separate the answers: "take,decline" takes the first review and declines all the
        // later ones.
        verb->add_option("--reviews", matchOptions.reviewAnswers,
                         "Answers to the review prompts in turn, the last for all after it: take, decline or leave")
            ->delimiter(',')
            ->check(CLI::IsMember({"take", "decline", "leave"}));
        verb->add_flag("--pad-up", matchOptions.padUp, "Leave alone every ball heading for the stumps");
        verb->add_flag("--fish", matchOptions.fish,
                       "Play along the ground at the other balls, with the stroke likeliest to edge them");
        verb->add_flag("--attack-stumps", matchOptions.attackStumps, "Bowl every ball full at the stumps");
        verb->add_flag("--run-on-pick-up", matchOptions.runOnPickUp, "Set off for a run once a fielder has the ball");
        std::vector<std::string> countries;
        // The names come from the enum itself, so a country added there is accepted here without
        // another change.
        for (auto c : mq::enumValues<ExhibitionCountry>()) countries.emplace_back(mq::enumName(c));
        verb->add_option("--side", matchOptions.side,
                         "The user's national side, as India or South_Africa (the set-up's)")
            ->check(CLI::IsMember(countries));
        verb->add_option("--opponent", matchOptions.opponent, "The computer's national side (the set-up's)")
            ->check(CLI::IsMember(countries));
        verb->add_flag("--classic", matchOptions.classicBatting,
                       "Bat the older way, the shot picked by the swipe's angle, with the grid switched off");
    };
    planOptions(match);
    auto* film = app.add_subcommand("film", "Play one exhibition and draw a picture of it every so often");
    common(film);
    std::string filmDir;
    double filmEvery = 0.5;
    int filmFromBall = 0;
    film->add_option("DIR", filmDir, "Folder for the pictures")->required();
    // Not required, unlike in match: without it the default of MatchOptions stays. The value goes
    // through checkOvers all the same.
    film->add_option("--overs", matchOptions.overs, "Overs a side (2)");
    film->add_option("--every", filmEvery, "Game seconds between two pictures (0.5)")->check(CLI::PositiveNumber);
    film->add_option("--from-ball", filmFromBall, "Pictures only once this many deliveries are scored (0)");
    film->add_option("--skill", skill, "The bot's skill (average)")
        ->check(CLI::IsMember({"novice", "average", "expert"}));
    controlOptions(film);
    // Offered by film alone. The field lies in the shared options, but runMatches does not read
    // it.
    film->add_flag(
        "--fastest-at-stumps", matchOptions.fastestAtTheStumps,
        "The computer bowls every ball at the top pace on the stumps; a picture each frame the ball is near them");
    planOptions(film);
    auto* monkey = app.add_subcommand("monkey", "Random touches mixed with spells of the bot");
    common(monkey);
    double minutes = 1;
    monkey->add_option("--minutes", minutes, "Minutes of game time")->required()->check(CLI::PositiveNumber);
    auto* bench = app.add_subcommand("bench", "Draw every frame of one over of a match and answer its costs");
    common(bench);
    // The names allowed below have to be ones that benchQuality knows, since its answer is
    // dereferenced without a test.
    std::string benchQuality = "medium";
    bench->add_option("--quality", benchQuality, "low, medium, high or ultra (medium)")
        ->check(CLI::IsMember({"low", "medium", "high", "ultra"}));
    // Takes no launch options, as it reads lines and never starts the game. No pointer to it is
    // kept, so it is looked up by name after the parsing.
    app.add_subcommand("laws", "Check the Laws over the lines of match, read from standard input");
    auto* tool = app.add_subcommand("tool", "Run one of the developers' tools and print its lines");
    common(tool);
    playtest::ToolOptions toolOptions;
    // The help text lists the tools by asking the tools module for their names.
    tool->add_option("NAME", toolOptions.name, std::string("The tool: ") + tools::toolNames())->required();
    tool->add_option("--seconds", toolOptions.seconds, "Game seconds after its start (3)")
        ->check(CLI::NonNegativeNumber);
    tool->add_option("--shot", toolOptions.shot, "A picture of the last frame, as a PNG file");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) { return app.exit(e); }
    // Without --size the defaults stay. "640x360" sets the width to 640 and the height to 360, and
    // text that does not parse ends the run before anything is launched.
    if (!size.empty() && !mq::parseWindowSize(size, options.width, options.height)) {
        std::fprintf(stderr, "playtest: --size: \"%s\" is not WIDTHxHEIGHT\n", size.c_str());
        return 2;
    }

    // Answered before the driver exists, so checking a saved run costs no launch. Any breach makes
    // the exit code 1.
    if (app.got_subcommand("laws")) return playtest::checkLaws(std::cin, std::cout) == 0 ? 0 : 1;
    // Only these two verbs play by a number of overs, so the others skip the test and cannot fail
    // on it.
    if (match->parsed() || film->parsed()) {
        // Dereferenced without a test, relying on the parser having let through only the listed
        // names. A new skill has to be added to both lists and to parseSkill.
        matchOptions.skill = *playtest::parseSkill(skill);
        std::string error;
        if (!playtest::checkOvers(matchOptions.overs, options.offline, error)) {
            std::fprintf(stderr, "playtest: %s\n", error.c_str());
            return 2;
        }
    }

    // Matches and the monkey take no pictures: they run without a GL context.
    options.pictures = !match->parsed() && !monkey->parsed() && !(tool->parsed() && toolOptions.shot.empty());
    // The driver plays the whole game with the developers' tools beside it.
    mq::Game::addModule(tools::registerToolsModule);
    playtest::probeScreensAndPopups();
    // The options have to be complete by now, with the size and the need for pictures filled in
    // above.
    playtest::Driver driver(options);
    std::string error;
    try {
        // A launch that fails says so by false and a text. One that throws ends in the handler
        // below, and both give exit code 1.
        if (!driver.launch(error)) {
            std::fprintf(stderr, "playtest: %s\n", error.c_str());
            return 1;
        }
        // At most one of these tests is true. Each verb's own exit code becomes that of the
        // program.
        if (drive->parsed()) return playtest::driveLoop(driver, std::cin, std::cout);
        if (match->parsed()) return playtest::runMatches(driver, matchOptions, std::cout);
        if (film->parsed()) return playtest::runFilm(driver, matchOptions, filmDir, filmEvery, std::cout, filmFromBall);
        if (monkey->parsed()) return playtest::runMonkey(driver, minutes, std::cout);
        if (tool->parsed()) return playtest::runTool(driver, toolOptions, std::cout);
        // The name is turned into a quality only here, after the launch.
        if (bench->parsed()) return playtest::runBench(driver, *playtest::benchQuality(benchQuality), std::cout);
        // What is left once the other verbs are ruled out is the gallery. A new verb needs its own
        // line above this one, or it would end up here with an empty folder name.
        return playtest::runGallery(driver, galleryDir, galleryOptions);
    } catch (const std::exception& e) {
        // runMatches and runMonkey catch what is thrown during play themselves, to add the bot's
        // report. This handler takes what gets past the verbs, and what the launch throws.
        std::fprintf(stderr, "playtest: %s\n", e.what());
        return 1;
    }
}
