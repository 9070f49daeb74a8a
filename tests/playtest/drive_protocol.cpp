/*
 * Turns lines of text into calls on the driver and the results into JSON. driveLoop reads a line,
 * hands it to runCommand and writes back the one answer it gets. runCommand reads the verb, checks
 * its arguments before it touches the driver, and ends in answer() or failure(), which share the
 * same envelope. The state between commands lives in the driver.
 */
#include "playtest/drive_protocol.h"

#include "playtest/bot.h"
#include "playtest/match_view.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>
#include <sstream>

namespace playtest {

namespace {
using Json = nlohmann::ordered_json;

// The body's keys follow "ok" in their own order; an empty object gives {"ok":true}. Indent -1
// keeps the answer on one line, and bytes that are not valid UTF-8 are replaced, where the default
// handler would throw.
std::string answer(Json body) {
    Json out;
    out["ok"] = true;
    for (auto it = body.begin(); it != body.end(); ++it) out[it.key()] = it.value();
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string failure(const std::string& error) {
    Json out;
    out["ok"] = false;
    out["error"] = error;
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An absent value is written as null, so the key is there either way.
Json optionalText(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

bool readPoint(std::istringstream& in, mq::Vec2& p) {
    float x = 0, y = 0;
    if (!(in >> x >> y)) return false;
    p = {x, y};
    return true;
}
} // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb == "wait") {
        double seconds = 0;
        if (!(in >> seconds) || seconds < 0) return failure("wait needs SECONDS");
        driver.wait(seconds);
        return answer(Json::object());
    }
    if (verb == "look") {
        Look look = driver.look();
        Json body;
        body["screen"] = optionalText(look.screen);
        body["popups"] = look.popups;
        body["subState"] = optionalText(look.subState);
        body["texts"] = look.texts;
        Json targets = Json::array();
        for (auto& t : look.targets) targets.push_back({{"name", t.name}, {"text", t.text}, {"x", t.x}, {"y", t.y}});
        body["targets"] = targets;
        // In a match, the action replay as it stands.
        if (const auto match = readMatch()) {
            const ReplayView& r = match->replay;
            body["replay"] = {{"status", r.status},      {"position", r.position},   {"length", r.length},
                              {"event", r.event},        {"shown", r.shownSubState}, {"contactAt", r.contactAt},
                              {"handBacks", r.handBacks}};
        }
        return answer(body);
    }
    if (verb == "tap" || verb == "press" || verb == "move") {
        // The whole rest of the line is kept because a target's name may hold spaces. Two leading
        // numbers win over a name: "tap 120 340" touches that point, while "tap Play Again" fails
        // as a point and is looked up as a name.
        std::string rest;
        std::getline(in >> std::ws, rest);
        std::istringstream args(rest);
        mq::Vec2 p;
        if (readPoint(args, p)) {
            if (verb == "tap")
                driver.tap(p);
            else if (verb == "press")
                driver.press(p);
            else
                driver.move(p);
            return answer(Json::object());
        }
        // Only a tap can go by name; press and move need a point.
        if (verb != "tap" || rest.empty()) return failure(verb + " needs X Y");
        std::string error;
        if (!driver.tap(rest, error)) return failure(error);
        return answer(Json::object());
    }
    if (verb == "release") {
        driver.release();
        return answer(Json::object());
    }
    if (verb == "back" || verb == "suspend" || verb == "resume") {
        if (verb == "back")
            driver.back();
        else if (verb == "suspend")
            driver.suspend();
        else
            driver.resume();
        return answer(Json::object());
    }
    if (verb == "shot") {
        std::string file;
        std::getline(in >> std::ws, file);
        if (file.empty()) return failure("shot needs FILE.png");
        std::string error;
        if (!driver.shot(file, error)) return failure(error);
        return answer(Json::object());
    }
    if (verb == "bot") {
        std::string skillWord;
        double seconds = 0;
        if (!(in >> skillWord >> seconds) || seconds < 0) return failure("bot needs SKILL SECONDS");
        const auto skill = parseSkill(skillWord);
        if (!skill) return failure("the skill is novice, average or expert");
        // Each command makes a new bot from the same seed, so its counts of balls and touches
        // cover this command alone.
        Bot bot(driver, *skill, driver.options().seed);
        if (!bot.play(seconds)) return failure("stall: " + bot.stallReport("stall"));
        Json body;
        body["balls"] = bot.balls();
        body["touches"] = bot.touches();
        body["screen"] = optionalText(bot.lastLook().screen);
        return answer(body);
    }
    // A blank line is answered too, which keeps answers and lines one to one.
    if (verb.empty()) return failure("empty command");
    return failure("unknown command \"" + verb + "\"");
}

int driveLoop(Driver& driver, std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF line, which would otherwise end up in a
        // target's or file's name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Flushed at once, since a caller may wait for this answer before it sends the next
        // command.
        out << runCommand(driver, line) << '\n' << std::flush;
    }
    // Reached at the end of input; failed commands do not change the exit code.
    driver.quit();
    return 0;
}

} // namespace playtest
