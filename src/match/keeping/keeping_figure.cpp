/*
 * Gives a keeper or umpire object its animated body and finds the glove point on it. ensureFigure
 * builds a body only when the holder has no animator below it; rightGlove never builds, so it
 * returns null until a PlayerFigure exists under the holder.
 */
#include "match/keeping/keeping_figure.h"

#include "match/presentation/players/player_figure.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/core/world.h"

namespace keeping_figure {

mq::Animator& ensureFigure(mq::Object& holder, Role role) {
    // An animator already under the holder, authored or built earlier, is returned as it is;
    // `role` then has no effect.
    if (auto* anim = holder.getComponentInChildren<mq::Animator>(true)) return *anim;
    mq::players::FigureLook look;
    look.role = role == Role::Keeper ? mq::players::PlayerRole::WicketKeeper : mq::players::PlayerRole::Umpire;
    if (role == Role::Keeper) look.headWear = mq::players::HeadWear::Cap;
    auto& figure = mq::players::PlayerFigure::build(holder.world(), look, &holder);
    // The holder carries the role's name (the cut-scenes find their actors by it), not the figure.
    figure.object().setName("Figure");
    auto& anim = figure.object().addComponent<mq::Animator>();
    anim.setController(
        mq::AnimationAssets::controller(role == Role::Keeper ? "players/wicket_keeper" : "players/umpire"));
    return anim;
}

mq::Object* rightGlove(mq::Object& holder) {
    auto* figure = holder.getComponentInChildren<mq::players::PlayerFigure>(true);
    return figure ? &mq::players::ballHold(figure->skeleton(), true, true) : nullptr;
}

} // namespace keeping_figure
