// The authored catalogue of the match's cut-scenes: a cut-scene for every type that the
// match asks for, the pre-match chain's main types, and the markers that drive the match
// at their times, each in one cut-scene only.

#include "match/cutscenes/cutscene_catalogue.h"
#include "match/cutscenes/cutscene_object.h"
#include "match/presentation/players/clip_library.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/timeline.h"
#include "platform/core/reset.h"
#include "platform/scene/assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        mq::resetProcessState();
        mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
        mq::registerAnimationModule();
        mq::players::registerPlayerClips();
        registerCutsceneCatalogueKind();
        catalogue = &mq::Assets::shared().get<CutsceneCatalogue>("match");
    }
    void TearDown() override { mq::resetProcessState(); }

    /// The markers of a piece's first variant: text to times.
    std::multimap<std::string, float> markers(CutsceneValue value) const {
        std::multimap<std::string, float> out;
        const auto* piece = catalogue->piece(value);
        if (!piece) return out;
        for (auto& m : mq::AnimationAssets::timeline(piece->timelines.front())->markers) out.emplace(m.text, m.time);
        return out;
    }
    float length(CutsceneValue value) const {
        return mq::AnimationAssets::timeline(catalogue->piece(value)->timelines.front())->length;
    }

    const CutsceneCatalogue* catalogue = nullptr;
};

const std::set<CutsceneType> kPreMatchChain{CutsceneType::STADIUM_CUTSCENE,
                                            CutsceneType::TEAM_LIST,
                                            CutsceneType::TOSS_CUTSCENE,
                                            CutsceneType::PITCH_VIEW_CUTSCENE,
                                            CutsceneType::PLAYERS_ENTRY_CUTSCENE,
                                            CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBatting_98,
                                            CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBowling_99};

} // namespace

// Every type is played but the three that only mark the state of the director.
TEST_F(Catalogue, EveryTypeThatTheMatchAsksForHasACutscene) {
    const std::set<CutsceneType> markersOnly{CutsceneType::MATCH_START_FINISHED, CutsceneType::FINISHED,
                                             CutsceneType::NONE};
    for (CutsceneType type : mq::enumValues<CutsceneType>()) {
        const auto* holder = catalogue->holder(type);
        if (markersOnly.count(type)) {
            EXPECT_FALSE(holder) << mq::enumName(type);
            continue;
        }
        ASSERT_TRUE(holder) << mq::enumName(type) << " has no cut-scene";
        for (CutsceneValue v : holder->pieces) {
            const auto* piece = catalogue->piece(v);
            ASSERT_TRUE(piece) << mq::enumName(v);
            for (auto& t : piece->timelines) {
                const float seconds = mq::AnimationAssets::timeline(t)->length;
                EXPECT_GE(seconds, 2.f) << t;
                EXPECT_LE(seconds, 10.f) << t;
            }
        }
        EXPECT_EQ(holder->main, kPreMatchChain.count(type) ? MainCutsceneType::START_UP_MATCH : MainCutsceneType::EVENT)
            << mq::enumName(type);
    }
}

TEST_F(Catalogue, MarkersDriveTheMatchAtTheirTimes) {
    auto once = [](const std::multimap<std::string, float>& m, const std::string& text) {
        EXPECT_EQ(m.count(text), 1u) << text;
        return m.count(text) ? m.find(text)->second : -1.f;
    };
    auto stadium = markers(CutsceneValue::STADIUM_CUTSCENE);
    EXPECT_GT(once(stadium, "CUTSCENE_TEAM_NAMES"), 0);

    auto team = markers(CutsceneValue::TEAM_LIST);
    const float details = once(team, "MATCH_DETAILS_UI");
    EXPECT_GT(details, 0);
    EXPECT_GT(once(team, "PAUSE"), details);

    auto toss = markers(CutsceneValue::TOSS_CUTSCENE);
    const float call = once(toss, "TOSS_UI");
    EXPECT_GT(call, 0);
    EXPECT_GE(once(toss, "BATTING_BOWLING_UI") - call, 5.f);

    auto pitch = markers(CutsceneValue::PITCH_VIEW_CUTSCENE);
    EXPECT_GT(once(pitch, "CUTSCENE_PITCH_CONDITION"), 0);
    EXPECT_EQ(pitch.count("PITCH_FINISHED"), 0u) << "it would skip the choices after the toss";

    // The players' entry: one card at the start of each of its three pieces.
    const auto* entry = catalogue->holder(CutsceneType::PLAYERS_ENTRY_CUTSCENE);
    ASSERT_EQ(entry->pieces.size(), 3u);
    const char* cards[] = {"STRIKER_CARD", "NONSTRIKER_CARD", "BOWLER_CARD"};
    for (std::size_t i = 0; i < 3; ++i)
        for (auto& t : catalogue->piece(entry->pieces[i])->timelines) {
            std::multimap<std::string, float> m;
            for (auto& mk : mq::AnimationAssets::timeline(t)->markers) m.emplace(mk.text, mk.time);
            EXPECT_EQ(m.size(), 1u) << t;
            EXPECT_EQ(once(m, cards[i]), 0.f) << t;
        }
    EXPECT_EQ(catalogue->piece(CutsceneValue::BOWLER_VIEW)->timelines.size(), 2u) << "a pace and a spin variant";

    EXPECT_EQ(once(markers(CutsceneValue::BATSMAN_WALKING_IN), "STRIKER_CARD"), 0.f);
    for (CutsceneType review : {CutsceneType::DRS_LBW_START, CutsceneType::DRS_LBW_NOT_OUT}) {
        CutsceneValue last = catalogue->holder(review)->pieces.back();
        EXPECT_EQ(once(markers(last), "DRS_BATSMAN_DISCUESS"), 0.f);
        EXPECT_NEAR(length(last), 10.f, 1.f);
    }
    EXPECT_EQ(catalogue->holder(CutsceneType::DRS_LBW_START)->pieces.back(), CutsceneValue::DRS_LBW_STARTING);
    EXPECT_EQ(catalogue->holder(CutsceneType::DRS_LBW_NOT_OUT)->pieces.back(), CutsceneValue::DRS_LBW_FIELDER_DISCUSS);
    // The umpire's call comes before the offer, and nothing in it opens the offer early.
    EXPECT_EQ(catalogue->holder(CutsceneType::DRS_LBW_START)->pieces.front(), CutsceneValue::UMPIRE_OUT);
    EXPECT_EQ(catalogue->holder(CutsceneType::DRS_LBW_NOT_OUT)->pieces.front(), CutsceneValue::UMPIRE_NOT_OUT);
    for (CutsceneValue call : {CutsceneValue::UMPIRE_OUT, CutsceneValue::UMPIRE_NOT_OUT})
        EXPECT_EQ(markers(call).count("DRS_BATSMAN_DISCUESS"), 0u);
    for (CutsceneType wicket : {CutsceneType::CAUGHT, CutsceneType::BOWLED}) {
        int stats = 0;
        for (CutsceneValue v : catalogue->holder(wicket)->pieces) stats += markers(v).count("CUTSCENE_BATSMAN_STATS");
        EXPECT_EQ(stats, 1) << mq::enumName(wicket);
    }
    EXPECT_GT(once(markers(catalogue->holder(CutsceneType::EVENT_68_HALF_CENTURY_2019_56)->pieces.back()),
                   "CUTSCENE_BATSMAN_FIFTY"),
              0);
    EXPECT_GT(once(markers(catalogue->holder(CutsceneType::EVENT_69_FULL_CENTURY_2019_57)->pieces.back()),
                   "CUTSCENE_BATSMAN_HUNDRED"),
              0);
    EXPECT_TRUE(mq::AnimationAssets::timeline(catalogue->piece(CutsceneValue::PLAYER_SELECTION)->timelines[0])->wrap ==
                mq::TimelineWrap::Loop);
}

// A piece that carries a marker drives the match, so it belongs to one cut-scene (the
// three players' entries count as one).
TEST_F(Catalogue, APieceWithMarkersBelongsToOneCutscene) {
    std::map<CutsceneValue, std::set<CutsceneType>> users;
    for (auto& h : catalogue->holders) {
        const bool entry = h.type == CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBatting_98 ||
                           h.type == CutsceneType::EVENT_111_PLAYERS_ENTRY_CUTSCENE_UserBowling_99;
        for (CutsceneValue v : h.pieces) users[v].insert(entry ? CutsceneType::PLAYERS_ENTRY_CUTSCENE : h.type);
    }
    for (auto& [value, types] : users) {
        if (!markers(value).empty()) { EXPECT_EQ(types.size(), 1u) << mq::enumName(value); }
    }
}

// Every cut-scene's own camera stands clear of the grass over its whole clip (the lowest,
// along the pitch, at half a metre): a player's walking path played on the camera put it
// on the ground, which filled half the picture.
TEST_F(Catalogue, EveryCameraStandsAboveTheGrass) {
    constexpr float kLowest = 0.4f;
    constexpr int kSamples = 16;
    int cameras = 0;
    for (CutsceneValue value : mq::enumValues<CutsceneValue>()) {
        const auto* piece = catalogue->piece(value);
        if (!piece) continue;
        for (const auto& name : piece->timelines)
            for (const auto& group : mq::AnimationAssets::timeline(name)->groups)
                for (const auto& track : group.tracks) {
                    if (track.kind != mq::TimelineTrackKind::Camera) continue;
                    for (const auto& c : track.clips) {
                        const mq::ClipTrack* position = c.clip->findTrack("", mq::TrackProperty::Position);
                        if (!position) continue;
                        ++cameras;
                        for (int i = 0; i <= kSamples; ++i) {
                            const float t = c.clip->length * float(i) / kSamples;
                            EXPECT_GE(position->curve.evaluate(t).y, kLowest) << name << ": " << c.clip->name;
                        }
                    }
                }
    }
    EXPECT_GT(cameras, 20);
}

// Every player whom a cut-scene moves is one that the catalogue lends it: a group of a role
// without a player would play to nobody.
TEST_F(Catalogue, EveryActorThatACutsceneNamesIsLent) {
    std::set<ActorType> lent;
    for (const auto& a : catalogue->actors) EXPECT_TRUE(lent.insert(a.type).second) << mq::enumName(a.type);
    int groups = 0;
    for (const auto& piece : catalogue->pieces)
        for (const auto& name : piece.timelines) {
            const auto& all = mq::AnimationAssets::timeline(name)->groups;
            // The first group is the camera's.
            for (std::size_t g = 1; g < all.size(); ++g) {
                if (all[g].name.empty() || all[g].name == "NO_ACTOR") continue;
                auto role = mq::enumFromName<ActorType>(all[g].name);
                ASSERT_TRUE(role) << name << ": group " << all[g].name << " is no role";
                EXPECT_TRUE(lent.count(*role)) << name << ": nobody plays " << all[g].name;
                ++groups;
            }
        }
    EXPECT_GT(groups, 40);
}

// At the top of the coin's flight the toss's camera has the coin in its picture, large enough
// to be seen turning, with the umpire and both captains in it from the chest up, in a 16:9
// window and in a 4:3 one.
TEST_F(Catalogue, TheTossShowsTheCoinInTheAirOverTheCaptains) {
    const auto camera = mq::AnimationAssets::clip("cutscenes/toss_circle");
    const auto coin = mq::AnimationAssets::clip("cutscenes/toss_coin");
    const auto home = mq::AnimationAssets::clip("cutscenes/captain_home");
    const auto away = mq::AnimationAssets::clip("cutscenes/captain_away");
    const auto umpire = mq::AnimationAssets::clip("cutscenes/toss_umpire");
    ASSERT_TRUE(camera && coin && home && away && umpire);
    const auto* flight = coin->findTrack("TossCoin", mq::TrackProperty::Position);
    const auto* eye = camera->findTrack("", mq::TrackProperty::Position);
    const auto* turn = camera->findTrack("", mq::TrackProperty::Rotation);
    const auto* lens = camera->findTrack("", mq::TrackProperty::Field, "fieldOfView");
    ASSERT_TRUE(flight && eye && turn && lens);
    float top = 0;
    for (float t = 0; t < coin->length; t += 0.02f)
        if (flight->curve.evaluate(t).y > flight->curve.evaluate(top).y) top = t;
    const mq::Vec3 at(eye->curve.evaluate(top));
    const mq::Vec4 q = turn->curve.evaluate(top);
    const mq::Quat rotation = glm::normalize(mq::Quat(q.w, q.x, q.y, q.z));
    // A narrower window sees the same breadth: the coin takes the same share of its width.
    for (const auto& [kWidth, kPixels] : {std::pair{1280.f, 720.f}, std::pair{1024.f, 768.f}}) {
        const float kAspect = kWidth / kPixels;
        const float fieldOfView = CutsceneObject::fieldOfViewKeepingWidth(lens->curve.evaluate(top).x, kAspect);
        const float halfHeight = std::tan(fieldOfView * mq::kDeg2Rad / 2);
        constexpr float kCoinDiameter = 0.09f;
        // Where a point falls in the picture, from -1 to 1 across and up; and its depth.
        const auto inPicture = [&](const mq::Vec3& p) {
            const mq::Vec3 local = glm::inverse(rotation) * (p - at);
            return mq::Vec3(local.x / (local.z * halfHeight * kAspect), local.y / (local.z * halfHeight), local.z);
        };
        const auto standing = [&](const mq::AnimationClip& clip, float height) {
            return mq::Vec3(clip.findTrack("", mq::TrackProperty::Position)->curve.evaluate(top)) +
                   mq::Vec3(0, height, 0);
        };
        const mq::Vec3 coinAt(flight->curve.evaluate(top));
        const mq::Vec3 seen = inPicture(coinAt);
        ASSERT_GT(seen.z, 0) << "the coin is behind the camera";
        EXPECT_LT(std::abs(seen.x), 0.9f);
        EXPECT_LT(std::abs(seen.y), 0.9f);
        EXPECT_GT(kCoinDiameter / (seen.z * 2 * halfHeight) * kPixels, 20 * kWidth / 1280) << "pixels across the coin";
        for (const auto* man : {home.get(), away.get(), umpire.get()})
            for (float height : {1.3f, 1.75f}) {
                const mq::Vec3 p = inPicture(standing(*man, height));
                EXPECT_GT(p.z, 0) << man->name;
                EXPECT_LT(std::abs(p.x), 1) << kAspect << ": " << man->name << " at " << height << " m";
                EXPECT_LT(std::abs(p.y), 1) << man->name << " at " << height << " m";
            }
    }
}
