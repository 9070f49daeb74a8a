// The scenario events: the list, registration (its price taken once), each user's stage
// progress made from the event's template, the challenges, the energy meter, the match
// result (paid once per result id) and the stage rewards (paid once). What the client
// sends of progress is merged, never trusted whole: cleared flags only ever turn on, and
// stars, percentages, rewards and their claims are the server's own.

#include "accounts.h"
#include "database.h"
#include "progression_content.h"
#include "routes.h"

#include "foundation/config.h"
#include "online/model/progression_models.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace server {

namespace {

// Both the cap of the meter and the amount that counts as earned when no time has been stored.
constexpr int kFullEnergy = 5;
constexpr int kSecondsAPoint = 60;
/// A rewarded advert adds a point that no clock shows.
constexpr int kAdvertPoint = 1;
constexpr int kCoinsPerRun = 2;
constexpr int kPerfectBonus = 100;
/// The most runs and boundaries that a match's result can hold, as the exhibition result allows.
constexpr int kMaxBalls = 300;
constexpr int kMaxRuns = kMaxBalls * 6;
constexpr std::size_t kMaxResultIdLength = 64;
/// Cards dealt by a reward start at this level.
constexpr int kRewardCardLevel = 1;

// Loads the content once for each content folder and keeps it for the life of the process, so a
// changed table is seen only after a restart. The lock is held through the load, so two first
// requests do not both build it. If the load throws, the entry stays null and the next request
// tries again. Without a catalogue, empty content is kept in the same way.
std::shared_ptr<const ScenarioContent> contentOf(const Context& ctx) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const ScenarioContent>> loaded;
    std::lock_guard guard(lock);
    auto& entry = loaded[ctx.contentRoot];
    if (!entry)
        entry =
            ctx.catalogue ? loadScenarioContent(ctx.contentRoot, *ctx.catalogue) : std::make_shared<ScenarioContent>();
    return entry;
}

// Returns a reference into content, so the caller must hold its shared pointer for as long as it
// uses the event.
const model::ProgressionEvent& eventOf(const ScenarioContent& content, const Text& id) {
    const model::ProgressionEvent* event = content.event(textOr(id));
    if (!event) throw HttpError(status::kNotFound, "no such event");
    return *event;
}

template <class T>
std::optional<T> loadRecord(Context& ctx, const char* table, const std::string& user, const std::string& event) {
    // A placeholder can stand for a value but not for a table, so the name is joined into the SQL
    // text and must be one of the two constants below. The ids are bound.
    Statement select(ctx.db, std::string("SELECT record FROM ") + table + " WHERE user_id = ? AND event_id = ?");
    select.bind(user).bind(event);
    // No row is an ordinary answer: not registered, or not begun. A row that does not read ends in
    // a 500 instead of passing for an absent one, which callers would replace.
    if (!select.step()) return std::nullopt;
    T record;
    if (!mq::fromJsonText(select.text(0), record))
        throw HttpError(status::kServerError, "a stored record does not read");
    return record;
}

template <class T>
void saveRecord(Context& ctx, const char* table, const std::string& user, const std::string& event, const T& record) {
    // Inserts or replaces in one statement, so callers need not know whether a row exists. ON
    // CONFLICT needs a unique key on user_id and event_id in both tables.
    Statement upsert(ctx.db, std::string("INSERT INTO ") + table +
                                 " (user_id, event_id, record) VALUES (?, ?, ?) ON CONFLICT (user_id, event_id) DO "
                                 "UPDATE SET record = excluded.record");
    upsert.bind(user).bind(event).bind(mq::toJsonText(record));
    upsert.run();
}

// Each table has one row per user and event: the standing here, the stage progress in the next. A
// standing is what marks a registration.
constexpr const char* kStatuses = "progression_statuses";
constexpr const char* kStages = "progression_stages";

int countStars(const model::UserProgressionStageResponse& progress) {
    int stars = 0;
    if (progress.stages)
        for (const auto& stage : *progress.stages)
            if (stage.challenges)
                for (const auto& c : *stage.challenges) stars += c.star;
    return stars;
}

/// The percentage of the stars gained, rounded up in whole numbers; 0 for an event without stars.
int percentage(int stars, int total) { return total > 0 ? (100 * stars + total - 1) / total : 0; }

/// The user's progress in an event that he has registered for; 403 before registration.
model::UserProgressionStageResponse progressOf(Context& ctx, const ScenarioContent& content, const std::string& user,
                                               const model::ProgressionEvent& event) {
    const std::string id = textOr(event.eventid);
    if (!loadRecord<model::ProgressionEventStatus>(ctx, kStatuses, user, id))
        throw HttpError(status::kForbidden, "not registered for this event");
    // The first call after registration copies the event's template and saves it. Later calls
    // return the saved record, so a change of the content table does not reach progress already
    // begun. The result is a copy: a handler that changes it must call saveRecord itself.
    if (auto stored = loadRecord<model::UserProgressionStageResponse>(ctx, kStages, user, id)) return *stored;
    model::UserProgressionStageResponse progress = content.templates.at(id);
    progress._id = id + ":" + user;
    progress.userid = user;
    progress.createdAt = progress.updatedAt = isoTime(ctx.now());
    saveRecord(ctx, kStages, user, id, progress);
    return progress;
}

// The user id is the captured part of the path. All events are listed, but EventStatus has entries
// only for those with a stored standing, so the two lists do not match by index.
Reply events(Context& ctx, const Request& request) {
    const std::string id = request.captures.empty() ? "" : request.captures[0];
    authorisedUser(ctx, request, id);
    const auto content = contentOf(ctx);
    model::ProgressionEventsBaseResponse reply;
    reply.Events = content->events;
    ensure(reply.EventStatus);
    for (const auto& event : content->events)
        if (auto status = loadRecord<model::ProgressionEventStatus>(ctx, kStatuses, id, textOr(event.eventid)))
            reply.EventStatus->push_back(*status);
    return json(mq::toJsonText(reply));
}

Reply setStatus(Context& ctx, const Request& request) {
    const auto sent = parseBody<model::PostUserProgressionStatus>(request);
    model::User user = authorisedUser(ctx, request, textOr(sent.userid));
    const auto content = contentOf(ctx);
    const model::ProgressionEvent& event = eventOf(*content, sent.eventid);
    const std::string userId = textOr(user.id), eventId = textOr(event.eventid);
    model::ProgressionStatusResponse reply;
    // A stored standing is returned as it is, with no rating check and no price, so a repeated
    // request does not pay twice.
    if (auto stored = loadRecord<model::ProgressionEventStatus>(ctx, kStatuses, userId, eventId)) {
        reply.ProgressionStatus = *stored;
    } else {
        if (event.teamratingrequired > 0 && user.experience < event.teamratingrequired)
            throw HttpError(status::kForbidden, "not enough team rating");
        const model::EventPrice price = model::registrationPrice(event);
        // Both balances are checked before either is reduced, so a refusal for cash leaves the
        // coins as they were.
        if (user.coins < price.coins) throw HttpError(status::kForbidden, "not enough coins");
        if (user.cash < price.cash) throw HttpError(status::kForbidden, "not enough cash");
        user.coins -= price.coins;
        user.cash -= price.cash;
        user.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
        model::ProgressionEventStatus standing;
        standing.id = eventId + ":" + userId;
        standing.eventid = eventId;
        standing.eventname = event.eventname;
        standing.totalstages = event.totalstages;
        standing.userid = userId;
        standing.username = user.username;
        standing.createdAt = standing.updatedAt = user.updatedAt;
        saveRecord(ctx, kStatuses, userId, eventId, standing);
        reply.ProgressionStatus = standing;
    }
    return json("{\"ProgressionStatus\":" + mq::toJsonText(*reply.ProgressionStatus) +
                ",\"UserUpdated\":" + userJson(user) + "}");
}

// Not a pure read: progressOf writes the progress on the first call.
Reply stage(Context& ctx, const Request& request) {
    const auto sent = parseBody<model::UserProgressionStageRequest>(request);
    const model::User user = authorisedUser(ctx, request, textOr(sent.userid));
    const auto content = contentOf(ctx);
    return json(mq::toJsonText(progressOf(ctx, *content, textOr(user.id), eventOf(*content, sent.eventid))));
}

Reply challenge(Context& ctx, const Request& request) {
    tokenUser(ctx, request);
    const auto content = contentOf(ctx);
    const auto found = content->challenges.find(request.captures.empty() ? "" : request.captures[0]);
    if (found == content->challenges.end()) throw HttpError(status::kNotFound, "no such challenge");
    return json(mq::toJsonText(found->second));
}

// The client sends its own meter, and this bounds it by what the stored one can have grown to: a
// point for each full minute since the stored time, plus the advert's point, up to 5. With 1 point
// stored 130 seconds ago, 2 are earned and 4 allowed, so a sent 5 becomes 4.
Reply energy(Context& ctx, const Request& request) {
    const auto sent = parseBody<model::ProgressionEnergyUpdateRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(sent.userid));
    const std::int64_t now = ctx.now();
    // A stored time ahead of the clock is pulled back to now, so that earned is not negative and
    // the clamp of the time below gets its bounds in order.
    const std::int64_t stored = std::min<std::int64_t>(user.energytimestamp, now);
    const std::int64_t earned = stored > 0 ? (now - stored) / kSecondsAPoint : kFullEnergy;
    const std::int64_t allowed = std::min<std::int64_t>(kFullEnergy, std::int64_t{user.energy} + earned + kAdvertPoint);
    user.energy = static_cast<int>(std::clamp<std::int64_t>(sent.energy, 0, allowed));
    // Kept between the stored time and now; a time before the stored one would let the same
    // minutes be earned again.
    user.energytimestamp = static_cast<int>(std::clamp<std::int64_t>(sent.energytimestamp, stored, now));
    user.updatedAt = isoTime(now);
    saveUser(ctx, user);
    return json(userJson(user));
}

std::optional<std::string> creditedReply(Context& ctx, const std::string& userId, const std::string& resultId) {
    Statement select(ctx.db, "SELECT reply FROM credited_results WHERE user_id = ? AND result_id = ?");
    select.bind(userId).bind(resultId);
    if (!select.step()) return std::nullopt;
    return select.text(0);
}

Reply result(Context& ctx, const Request& request) {
    const auto sent = parseBody<model::PostProgressionResultRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(sent.userId));
    // The prefix keeps these ids apart from any stored under another prefix in the table. It is
    // not counted in the length limit below.
    const std::string resultId = "progression:" + textOr(sent.resultId);
    if (textOr(sent.resultId).size() > kMaxResultIdLength) throw HttpError(status::kBadRequest, "a result id too long");
    // Comes before the checks of the counts and before any credit, so a repeat is answered from
    // the first reply and pays nothing.
    if (sent.resultId && !sent.resultId->empty())
        if (auto earlier = creditedReply(ctx, textOr(user.id), resultId)) {
            // The first reply's rewards, with the user as he stands now.
            model::ProgressionResultResponse repeat;
            mq::fromJsonText(*earlier, repeat);
            return json("{\"performanceReward\":" + std::to_string(repeat.performanceReward) +
                        ",\"bonus\":" + std::to_string(repeat.bonus) + ",\"user\":" + userJson(user) + "}");
        }
    if (sent.totalRuns < 0 || sent.totalRuns > kMaxRuns)
        throw HttpError(status::kBadRequest, "a count no match can have");
    // The range check above caps this at 3600 coins. 45 runs with all three objectives done give
    // 45 * 2 + 100 = 190.
    const int performance = sent.totalRuns * kCoinsPerRun;
    const int bonus =
        sent.isprimarycompleted && sent.issecondaryonecompleted && sent.issecondarytwocompleted ? kPerfectBonus : 0;
    credit(user.coins, performance + bonus);
    // The totals as the client counts them, within what one match can add.
    user.fours = std::clamp(sent.fours, user.fours, user.fours + kMaxBalls);
    // As with the fours, a total below the stored one is raised to it and one too far ahead is
    // cut: with 120 stored, 50 becomes 120, 128 stays and 900 becomes 420.
    user.sixes = std::clamp(sent.sixes, user.sixes, user.sixes + kMaxBalls);
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    // Stored without the user, since a repeat adds the user's current record to these two figures.
    const std::string rewards =
        "{\"performanceReward\":" + std::to_string(performance) + ",\"bonus\":" + std::to_string(bonus) + "}";
    if (sent.resultId && !sent.resultId->empty()) {
        Statement insert(ctx.db, "INSERT INTO credited_results (user_id, result_id, reply) VALUES (?, ?, ?)");
        insert.bind(textOr(user.id)).bind(resultId).bind(rewards);
        insert.run();
    }
    return json("{\"performanceReward\":" + std::to_string(performance) + ",\"bonus\":" + std::to_string(bonus) +
                ",\"user\":" + userJson(user) + "}");
}

// Merges what is sent into the stored progress. Stages are matched by position and the challenges
// inside them by id; surplus stages and unknown ids are dropped, and the stored rewards are not
// touched.
Reply setStage(Context& ctx, const Request& request) {
    const auto sent = parseBody<model::PostUserProgressionStage>(request);
    const model::User user = authorisedUser(ctx, request, textOr(sent.userid));
    const auto content = contentOf(ctx);
    const model::ProgressionEvent& event = eventOf(*content, sent.eventid);
    model::UserProgressionStageResponse progress = progressOf(ctx, *content, textOr(user.id), event);
    const auto& sentStages = sent.stages ? *sent.stages : std::vector<model::UserProgressionStageResponse::Stage>{};
    for (std::size_t s = 0; progress.stages && s < progress.stages->size() && s < sentStages.size(); ++s) {
        auto& stored = (*progress.stages)[s];
        if (!stored.challenges || !sentStages[s].challenges) continue;
        for (auto& slot : *stored.challenges)
            for (const auto& other : *sentStages[s].challenges)
                if (other.challengeid == slot.challengeid) {
                    // Or-ing keeps a flag that the sender leaves out. With the primary stored and
                    // only the first secondary sent, both are set and the star count becomes 2.
                    slot.isprimaryobjectivecleared |= other.isprimaryobjectivecleared;
                    slot.issecondaryonecleared |= other.issecondaryonecleared;
                    slot.issecondarytwocleared |= other.issecondarytwocleared;
                    // Counted afresh from the merged flags, 0 to 3; the star that was sent is not
                    // read.
                    slot.star = int(slot.isprimaryobjectivecleared) + int(slot.issecondaryonecleared) +
                                int(slot.issecondarytwocleared);
                }
    }
    progress.updatedAt = isoTime(ctx.now());
    saveRecord(ctx, kStages, textOr(user.id), textOr(event.eventid), progress);
    return json(mq::toJsonText(progress));
}

// Only the user and event ids are used from the request. The stars are counted from the stored
// progress, so newly cleared flags must be saved through setStage first. 7 stars of 36 give (700 +
// 35) / 36 = 20 percent.
Reply updateStatus(Context& ctx, const Request& request) {
    const auto sent = parseBody<model::PostUserProgressionStatus>(request);
    const model::User user = authorisedUser(ctx, request, textOr(sent.userid));
    const auto content = contentOf(ctx);
    const model::ProgressionEvent& event = eventOf(*content, sent.eventid);
    const std::string userId = textOr(user.id), eventId = textOr(event.eventid);
    auto standing = loadRecord<model::ProgressionEventStatus>(ctx, kStatuses, userId, eventId);
    if (!standing) throw HttpError(status::kForbidden, "not registered for this event");
    standing->starsgained = countStars(progressOf(ctx, *content, userId, event));
    standing->progressionpercentage = percentage(standing->starsgained, event.totalstars);
    standing->updatedAt = isoTime(ctx.now());
    saveRecord(ctx, kStatuses, userId, eventId, *standing);
    return json(mq::toJsonText(*standing));
}

// Pays the reward written in the user's stored progress, which was copied from the template when
// the progress began. From the reward that the request sends, only the index is used.
Reply stageRewards(Context& ctx, const Request& request) {
    const auto sent = parseBody<model::ProgressionStageRewardsRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(sent.userid));
    const auto content = contentOf(ctx);
    const model::ProgressionEvent& event = eventOf(*content, sent.eventid);
    model::UserProgressionStageResponse progress = progressOf(ctx, *content, textOr(user.id), event);
    const int index = sent.stagerewards ? sent.stagerewards->index : -1;
    if (index < 0 || index >= sizeOf(progress.stages)) throw HttpError(status::kBadRequest, "no such stage");
    auto& stage = (*progress.stages)[index];
    // all_of is true for an empty list, so the size test keeps a stage without challenges from
    // counting as cleared; it also runs before the list is dereferenced. Secondary objectives do
    // not matter here.
    const bool cleared =
        sizeOf(stage.challenges) > 0 && std::all_of(stage.challenges->begin(), stage.challenges->end(),
                                                    [](const auto& c) { return c.isprimaryobjectivecleared; });
    if (!cleared) throw HttpError(status::kForbidden, "the stage is not cleared");
    if (!stage.stagerewards) stage.stagerewards.emplace();
    auto& reward = *stage.stagerewards;
    // For a claimed reward the payment and both saves are skipped, and the reply shows the records
    // as they stand.
    if (!reward.isrewardclaimed) {
        credit(user.coins, reward.coins);
        credit(user.cash, reward.cash);
        std::set<std::string> owned;
        for (const auto* list : {&user.deck, &user.inventory})
            if (*list)
                for (const auto& entry : **list) owned.insert(textOr(entry.cid));
        if (reward.cards)
            for (const auto& card : *reward.cards) {
                // insert also records the card just dealt, so a reward that lists one new card
                // twice puts the first into the inventory and the second among the duplicates.
                if (owned.insert(textOr(card.id)).second)
                    ensure(user.inventory).push_back({kRewardCardLevel, card.tier, card.id});
                else
                    ensure(user.duplicatecardinventory).push_back(textOr(card.id));
            }
        user.inventorycount = sizeOf(user.inventory);
        // reward is a reference into progress, so the flag lands in the record saved below;
        // without that save the next request would pay again.
        reward.isrewardclaimed = true;
        user.updatedAt = progress.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
        saveRecord(ctx, kStages, textOr(user.id), textOr(event.eventid), progress);
    }
    return json("{\"UserUpdated\":" + userJson(user) + ",\"ProgressionStage\":" + mq::toJsonText(progress) + "}");
}

} // namespace

// Both Get routes end in a pattern that captures one path segment, which their handlers read as
// captures[0]. The Post handlers take their ids from the body.
void addProgressionRoutes(Routes& routes) {
    routes.push_back({Verb::Get, std::string(Config::PROGRESSIONMAINEVENT) + "([^/]+)", events});
    routes.push_back({Verb::Post, Config::PROGRESSIONUSERSETSTATUS, setStatus});
    routes.push_back({Verb::Post, Config::PROGRESSIONUSERSTAGE, stage});
    routes.push_back({Verb::Get, std::string(Config::PROGRESSIONCHALLENGE) + "([^/]+)", challenge});
    routes.push_back({Verb::Post, Config::PROGRESSIONENERGY, energy});
    routes.push_back({Verb::Post, Config::PROGRESSIONRESULT, result});
    routes.push_back({Verb::Post, Config::PROGRESSIONUSERSETSTAGE, setStage});
    routes.push_back({Verb::Post, Config::PROGRESSIONUPDATE_USERSETSTATUS, updateStatus});
    routes.push_back({Verb::Post, Config::PROGRESSIONSTAGEREWARDS, stageRewards});
}

} // namespace server
