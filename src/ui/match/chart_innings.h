#pragma once
// What the innings charts (partnerships, worm, wagon wheel and spider) read of a match:
// the innings on show with its batsmen's records and the deck they come from, the side's
// title, and an axis of value labels spread along an area.

#include "foundation/card.h"
#include "modes/online/model/score_records.h"

#include <string>
#include <vector>

namespace mq {
class Object;
class Template;
class Text;
} // namespace mq
class StateController;

namespace charts {

/// The live innings' modes, in which the charts show the user's own innings.
bool LiveInningsMode();

/// The user's name, or "GUE" when he has none.
std::string UserTitle(const StateController& controller);

/// The name of the side that batted in an exhibition innings.
std::string BattingName(const StateController& controller, const InningData& innings);

/// The batting deck of an exhibition innings: the opponent's when the user's side bowled it.
const std::vector<model::CardRef>& BattingDeck(const StateController& controller, const InningData& innings);

/// A card's name by deck position; empty when the position holds none.
std::string CardName(const std::vector<model::CardRef>& deck, int index);

/// Ten value labels along an area, label k (1..10) at the fraction k/10 of its width (or
/// height) reading k/10 of `top`, rounded.
std::vector<mq::Text*> MakeAxis(const mq::Template& label, mq::Object& area, bool vertical, float top);

} // namespace charts
