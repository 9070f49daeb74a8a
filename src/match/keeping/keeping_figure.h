#pragma once
// The keeper's and the umpires' bodies: a player figure under the component's object,
// with an animator playing the role's controller.

#include <string_view>

namespace mq {
class Animator;
class Object;
} // namespace mq

namespace keeping_figure {

enum class Role { Keeper, Umpire };

/// The figure's animator under `holder`, building the figure there when it has none.
mq::Animator& ensureFigure(mq::Object& holder, Role role);
/// The place in the palm of the figure's right glove where a ball he holds sits; null
/// without a figure.
mq::Object* rightGlove(mq::Object& holder);

} // namespace keeping_figure
