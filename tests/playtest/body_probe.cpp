/*
 * Gathers the seen player figures from every scene of the current world, then tests their
 * skeletons pair by pair and reports each overlap with a label for both figures.
 */
#include "playtest/body_probe.h"

#include "match/presentation/players/body_overlap.h"
#include "match/presentation/players/player_figure.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

#include <fmt/format.h>

namespace playtest {

namespace {

/// The figure's object and its parent's, and the name on its shirt: "Fielders/Fielder 3 (Rao)".
std::string nameOf(const mq::players::PlayerFigure& f) {
    const mq::Object& o = f.object();
    std::string name = o.parent() ? o.parent()->name() + "/" + o.name() : o.name();
    if (!f.look().name.empty()) name += " (" + f.look().name + ")";
    // Only x and z go into the label, to one decimal: a figure at (3.14, 0, -7.06) ends in "at 3.1
    // -7.1".
    const mq::Vec3 at = o.position();
    return name + fmt::format(" at {:.1f} {:.1f}", at.x, at.z);
}

} // namespace

std::vector<BodiesInEachOther> readBodiesInEachOther() {
    std::vector<BodiesInEachOther> found;
    if (!mq::World::exists()) return found;
    std::vector<const mq::players::PlayerFigure*> figures;
    for (mq::Scene* scene : mq::World::current().scenes())
        for (mq::Object* root : scene->roots())
            for (auto* f : root->getComponentsInChildren<mq::players::PlayerFigure>())
                if (bodies::seen(f->object())) figures.push_back(f);
    // Starting j at i + 1 takes each pair once and no figure against itself: 13 figures make 78
    // tests, fewer than two make none.
    for (std::size_t i = 0; i < figures.size(); ++i)
        for (std::size_t j = i + 1; j < figures.size(); ++j)
            if (auto parts = bodies::overlap(figures[i]->skeleton(), figures[j]->skeleton()))
                found.push_back({nameOf(*figures[i]), nameOf(*figures[j]), *parts});
    return found;
}

} // namespace playtest
