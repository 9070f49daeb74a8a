#pragma once
// Who wears which card in the match scene, and the shirts that show it. JerseyNumberHandler
// works out the card of every role (the batsmen, the bowler, the keeper, the fielders in
// deck order and the batting side's squad figures of the cut-scenes) and raises one shirt
// event for each; every model's JerseyText answers the event for its own role: the name
// and number on the back of the shirt, and the card's face and beard.

#include "match/cutscenes/cutscene_types.h"
#include "match/engine/sub_state.h"
#include "match/presentation/players/player_looks.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"

#include <memory>
#include <string>
#include <vector>

class StateController;

namespace model {
struct Card;
}
namespace mq {
class Random;
}

namespace match {

/// The lettering's layout on the shirt and its glyph sheet.
struct JerseyTextData {
    mq::Vec2 textPosition_Name{0, 0.72f}, textPosition_Number{0, 0.3f};
    mq::Vec2 textSize_Name{1, 0.2f}, textSize_Number{0.5f, 0.4f};
    std::vector<mq::players::FontValue> fontValues;

    const mq::Vec2& TextPosition_Name() const { return textPosition_Name; }
    const mq::Vec2& TextPosition_Number() const { return textPosition_Number; }
    const mq::Vec2& TextSize_Name() const { return textSize_Name; }
    const mq::Vec2& TextSize_Number() const { return textSize_Number; }
    const std::vector<mq::players::FontValue>& FontValues() const { return fontValues; }
};

using OnUpdateJersey = mq::StaticEvent<ActorType, const std::string& /*name*/, const std::string& /*number*/,
                                       const mq::Vec4& /*colour*/, const JerseyTextData&, const model::Card*>;

/// Raises the shirt event of each role when the cards may have changed: the cut-scenes that
/// bring the players out and the toss, the opening and incoming batsmen's and the bowlers'
/// cards, and every tap to the next ball. When the scene starts it gives every player model
/// of the match its looks (JerseyText for its role, PropController, PlayerSkinChanger, the
/// face's skin by graphics level, and the batsmen the festive cap), by the part that model plays.
class JerseyNumberHandler : public mq::Component {
public:
    JerseyTextData _JerseyTextData;
    mq::Ref<StateController> _StateController;
    mq::Vec4 _JerSeyColor{1, 0, 0, 1};

    static OnUpdateJersey& OnUpdateJerseyEvent();

    void describe(mq::Fields& f) override;
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    /// The card that a role wears now; null for a role without one.
    std::shared_ptr<model::Card> GetActorCard(ActorType type) const;
    /// A card's shirt number; a card without one is given one from 1..99, which it keeps.
    int GetcardNumber(model::Card& card);
    /// The fielding deck's positions in order, without the bowler and the keeper.
    void InitFielderId();
    void UpdateJerseyNumber();
    void FireActorEvent(ActorType type);
    void FireEvent(ActorType type, const std::string& name, const std::string& number, const model::Card* card);
    /// The man of the match, shown on the first fielder's model.
    void UpdateManofthrMatch(const model::Card& momCard);
    /// The out batsman's name on both batsmen's shirts, for the out cut-scene.
    void UpdateOutBAtsmanNameOnly(const model::Card& card);

private:
    void dressModels();
    /// Answers the match flow's wish to dress the player of the match.
    void answerPresentation();
    void onSubStateChanged(SubState curr);
    void onCutscenePlay(CutsceneType type);
};

/// The random numbers of the players' looks (shirt numbers, caps, skin tones): a stream of
/// their own, so that dressing the models never changes what happens in the match.
mq::Random& looksRandom();

/// The lettering and face of one model, for the role it plays (`Myid`).
class JerseyText : public mq::Component {
public:
    ActorType Myid = ActorType::NONE;
    std::string _MyName;
    mq::Vec4 myColor{1};

    ActorType _Myid() const { return Myid; }
    void describe(mq::Fields& f) override;
    void onEnable() override;

    /// The shirt event's handler: only the model's own role is dressed (the event's colour is not used).
    void UpdateJersey(ActorType id, const std::string& name, const std::string& number, const mq::Vec4& colour,
                      const JerseyTextData& data, const model::Card* card);
    /// Letters the shirt: the name's first ten characters, the number's first two.
    void ApplyJerseyText(const std::string& name, const std::string& number, const mq::Vec4& colour,
                         const JerseyTextData& data);
};

} // namespace match
