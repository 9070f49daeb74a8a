// Who goes for a hit ball: the alert cone, the roles of the others, the boundary call,
// a sweep of shots against every field that must always come to a decision, and the
// bowler's double who fields in his place once the ball is hit.
#include "field_fixture.h"

#include "match/bowling/bowler_controller.h"
#include "match/running/cricket_shots.h"

using namespace fieldtest;

namespace {

struct Counts {
    int catches = 0, stops = 0, pickUps = 0, boundaries = 0;
};

/// The struck ball flies its predicted path with the frames, on the flight's own clock.
struct FieldInFlight : Field {
    match::CricketShots& shot = ballObject.addComponent<match::CricketShots>();

    void strike(const mq::Vec3& velocity, bool lofted) {
        subState(SubState::INGAME_OnShoot);
        shot._ShotTimeCounter = 0;
        ballObject.setPosition(kShootPos);
        hit(velocity, lofted);
    }
    /// One frame of flight; whether the ball is still inside the rope.
    bool fly() {
        shot._ShotTimeCounter += 1.f / 60;
        int k = std::min(static_cast<int>(shot._ShotTimeCounter / 0.02f), KWBBallPhysics::MAX_CHECKINDEX);
        ballObject.setPosition(physics._MainShotTrajctoryContainer[k]->pos);
        step();
        const mq::Vec3 b = ballObject.position();
        return std::hypot(b.x, b.z) <= KWBBallPhysics::kBoundaryDistance;
    }
};

} // namespace

TEST_F(Field, TheAlertConeWidensUntilSomeoneIsInsideIt) {
    struct Case {
        std::vector<float> angles;
        float cone;
    };
    for (const Case& c : {Case{{70, 100, 150}, 120}, Case{{179}, 240}, Case{{59.9f}, 60}}) {
        manager->_AngleList.clear();
        manager->_AngleCheckDone = false;
        size_t n = manager->expectedReports();
        for (size_t i = 0; i < n; ++i) manager->SetMyAngle(c.angles[std::min(i, c.angles.size() - 1)]);
        EXPECT_TRUE(manager->_AngleCheckDone);
        for (FielderScript* f : manager->allFielders()) EXPECT_EQ(f->mFielderAngle, c.cone);
    }
}

TEST_F(Field, TheEarliestCatchIsTakenAndTheOthersBackUpOrWatch) {
    subState(SubState::INGAME_TAPTOCONTINUE);
    Constants::IS_LOFTED_SHOT = true;
    // Two catches at the same time: the first to report takes it.
    fielders[2]->mCurrPickPoint = match::makeSample({10, 1, 30}, 1.4f);
    fielders[5]->mCurrPickPoint = match::makeSample({10, 1, 30}, 1.4f);
    std::vector<std::pair<FielderScript*, std::pair<State, float>>> reports{{fielders[2], {State::FOR_CATCH, 20}},
                                                                            {fielders[5], {State::FOR_CATCH, 25}},
                                                                            {fielders[1], {State::IDLE, 39}},
                                                                            {fielders[3], {State::IDLE, 40}},
                                                                            {bowler, {State::IDLE, 10}}};
    for (int i : {0, 4, 6, 7, 8}) reports.push_back({fielders[i], {State::IDLE, 120}});
    for (auto& [f, r] : reports) manager->CacheMyState(r.first, *f, r.second, f->mCurrPickPoint);
    ASSERT_TRUE(manager->_IsCurrPickPointSet);
    EXPECT_EQ(manager->finalFielderContainer.finalFielder.get(), fielders[2]);
    EXPECT_FALSE(manager->finalFielderContainer.isBoundary);
    EXPECT_TRUE(FielderScript::IS_FIELDING());
    EXPECT_EQ(fielders[2]->CurrFielderState, State::FOR_CATCH);
    EXPECT_EQ(bowler->CurrFielderState, State::FOR_COLLECTING_THROW_BOLWER);
    EXPECT_EQ(fielders[3]->CurrFielderState, State::PlayerNotInAngle);
    // At 39 degrees he would back up, but a catch inside the ring only needs watching.
    EXPECT_EQ(fielders[1]->CurrFielderState, State::PlayerNotInAngle);
    // A late report changes nothing.
    manager->CacheMyState(State::FOR_CATCH, *fielders[0], 1, match::makeSample({0, 1, 0}, 0.5f));
    EXPECT_EQ(manager->finalFielderContainer.finalFielder.get(), fielders[2]);
}

TEST_F(Field, NobodyReachingTheBallCallsFourOrSixByTheFirstBounce) {
    int fours = 0, sixes = 0, groundFours = 0;
    auto a = FielderManager::OnLoftedShot_Four().subscribe([&] { ++fours; });
    auto b = FielderManager::OnLoftedShot_Six().subscribe([&] { ++sixes; });
    auto c = FielderManager::OnGroundedShot_Four().subscribe([&] { ++groundFours; });
    struct Case {
        float bounceAt;
        bool lofted;
        int four, six, groundFour;
    };
    for (Case k : {Case{81.9f, true, 1, 0, 0}, Case{82.f, true, 0, 1, 0}, Case{81.9f, false, 0, 0, 1},
                   Case{82.f, false, 0, 0, 0}}) {
        fours = sixes = groundFours = 0;
        subState(SubState::INGAME_TAPTOCONTINUE);
        Constants::IS_LOFTED_SHOT = k.lofted;
        for (auto& s : physics._MainShotTrajctoryContainer) *s = match::TrajctoryContainer({0, 0, 0}, 0);
        KWBBallPhysics::FIRST_BOUNCE_INDEX = 10;
        KWBBallPhysics::MAX_CHECKINDEX = 20;
        physics._MainShotTrajctoryContainer[10]->pos = {0, 0, k.bounceAt};
        for (FielderScript* f : manager->allFielders()) {
            f->_CurrentBallTrajectory = physics._MainShotTrajctoryContainer;
            manager->CacheMyState(State::IDLE, *f, 100, nullptr);
        }
        EXPECT_TRUE(manager->finalFielderContainer.isBoundary);
        EXPECT_TRUE(manager->_IsCurrPickPointSet);
        EXPECT_EQ(fours, k.four);
        EXPECT_EQ(sixes, k.six);
        EXPECT_EQ(groundFours, k.groundFour);
    }
}

TEST_F(Field, EveryShotAgainstEveryFieldEndsInADecision) {
    // Directions all round the wicket, from along the grass to steepling, soft to hard.
    const float directions[] = {-165, -135, -105, -75, -45, -20, 0, 20, 45, 75, 105, 135, 165};
    const float elevations[] = {1, 12, 30, 55};
    const float speeds[] = {9, 20, 34};
    Counts counts;
    int balls = 0;
    auto placeAndPlay = [&](auto place, const std::string& name) {
        for (float d : directions)
            for (float e : elevations)
                for (float v : speeds) {
                    subState(SubState::INGAME_TAPTOCONTINUE);
                    place();
                    subState(SubState::INGAME_OnShoot);
                    hit(launch(d, e, v), e > 8);
                    ASSERT_TRUE(decide()) << name << " " << d << "/" << e << "/" << v;
                    ++balls;
                    const auto& out = manager->finalFielderContainer;
                    if (out.isBoundary) {
                        ++counts.boundaries;
                        EXPECT_FALSE(out.finalFielder);
                        continue;
                    }
                    ASSERT_TRUE(out.finalFielder && out.pickPoint) << name << " " << d << "/" << e << "/" << v;
                    EXPECT_LE(mq::magnitude(out.pickPoint->pos), 85.f);
                    // The animation chosen is one of the state's own: a stop chosen after a failed
                    // pick-up test keeps the stop's row, not the pick-up's last candidate.
                    auto type = out.finalFielder->_CatchType;
                    auto* row = &*out.finalFielder->_CurrFielderAniamtionContainer;
                    EXPECT_EQ(row->_FielderAnimationType, type);
                    EXPECT_GE(out.pickPoint->pos.y, row->_MinY - 1e-4f) << mq::enumName(type);
                    EXPECT_LE(out.pickPoint->pos.y, row->_MaxY + 1e-4f) << mq::enumName(type);
                    bool stopRow = type == match::FielderAnimationType::GROUND_PICK_UP ||
                                   type == match::FielderAnimationType::BOUNCE_PICK_UP;
                    EXPECT_EQ(stopRow, out.fielderState == State::FOR_STOP_AND_PICKUP) << mq::enumName(type);
                    switch (out.fielderState) {
                    case State::FOR_CATCH:
                        ++counts.catches;
                        EXPECT_GE(out.pickPoint->pos.y, 0.1f);
                        EXPECT_LE(out.pickPoint->time,
                                  physics.sampleAt(KWBBallPhysics::FIRST_BOUNCE_INDEX)->time + 1e-4f);
                        break;
                    case State::FOR_STOP_AND_PICKUP:
                        ++counts.stops;
                        break;
                    case State::PICKUP_THROW:
                        ++counts.pickUps;
                        EXPECT_LE(out.pickPoint->pos.y, 0.5f);
                        break;
                    default:
                        ADD_FAILURE() << "chosen in state " << mq::enumName(out.fielderState);
                    }
                }
    };
    for (FielderPreset p : mq::enumValues<FielderPreset>())
        placeAndPlay([&] { manager->SetupField(p); }, std::string(mq::enumName(p)));
    for (FielderPresetNew p : mq::enumValues<FielderPresetNew>())
        placeAndPlay([&] { manager->SetupField(p); }, std::string(mq::enumName(p)));
    EXPECT_EQ(balls, 35 * 13 * 4 * 3);
    EXPECT_GT(counts.catches, 0);
    EXPECT_GT(counts.stops + counts.pickUps, balls / 4);
    EXPECT_GT(counts.boundaries, 0);
}

// The hit ball is announced to the fielders only once the bowler's double is on the field:
// he takes over where the bowler's follow-through stands, and leaves when the bowler takes
// his body back for the next delivery.
TEST_F(Field, TheBowlersDoubleFieldsFromTheShotUntilTheBowlerTakesHisBodyBack) {
    step();
    mq::Object& bowlerBody = world.create("Bowler");
    bowlerBody.setPosition({0.6f, 0, 7.5f});
    bowler->object().setActive(false);
    match::BowlerController::OnBowlerBodyTaken.raise(bowlerBody, nullptr, 0.7f);
    EXPECT_TRUE(bowler->isActiveAndEnabled());
    EXPECT_LT(mq::distance(bowler->object().position(), bowlerBody.position()), 1e-4f);
    match::BowlerController::OnBowlerBodyReturned.raise(bowlerBody);
    EXPECT_FALSE(bowler->object().activeSelf());
}

// A drive along the ground that nobody can field, past long-on: he runs across to where it
// will cross the rope, never in towards the striker first as he would running straight at
// the ball, and is close to it as it goes over; the men in the ring chase it outwards.
TEST_F(FieldInFlight, NobodyCanFieldItSoTheChasersRunItDownToTheRope) {
    subState(SubState::INGAME_TAPTOCONTINUE);
    manager->SetupField(FielderPresetNew::Attack_01);
    strike(launch(26, 1, 34), false);
    ASSERT_TRUE(decide());
    ASSERT_TRUE(manager->finalFielderContainer.isBoundary);
    FielderScript* longOn = fielders[1];
    ASSERT_EQ(longOn->CurrFielderState, State::PlayerInAngle_ButNotCollectingBall);
    const mq::Vec3 striker{kShootPos.x, 0, kShootPos.z};
    std::vector<FielderScript*> chasers;
    std::vector<float> fromStriker;
    for (FielderScript* f : fielders)
        if (f->CurrFielderState == State::PlayerInAngle_ButNotCollectingBall) {
            chasers.push_back(f);
            fromStriker.push_back(mq::distance(f->object().position(), striker));
        }
    ASSERT_GE(chasers.size(), 2u);
    for (int i = 0; i < 9 * 60 && fly(); ++i)
        for (size_t c = 0; c < chasers.size(); ++c) {
            const float now = mq::distance(chasers[c]->object().position(), striker);
            EXPECT_GE(now, fromStriker[c] - 0.5f) << chasers[c]->object().name() << " ran in at " << i << " frames";
            fromStriker[c] = std::max(fromStriker[c], now);
        }
    mq::Vec3 ball = ballObject.position();
    ball.y = 0;
    EXPECT_LT(mq::distance(longOn->object().position(), ball), 12.f);
}
