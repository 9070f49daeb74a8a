#pragma once
// The league's difficulty ladder: the difficulty that the next league match's opponent search
// asks for. The first match, and the first after a streak turns, start from the squad points
// band; every second win in a row raises it by one up to 2, every loss in a row lowers it by
// one down to 0. The streak counters are kept by the league match's result.

namespace model {

/// The difficulty of the next league match (0 easy to 2 hard), kept for the one after.
int nextLeagueDifficulty(float squadPoints);

} // namespace model
