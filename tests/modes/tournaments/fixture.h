#pragma once
// A data holder with the shipped catalogue and the tournament asset, for the tests of the
// tournaments' rules and simulation.

#include "foundation/container.h"
#include "modes/tournaments/tournament_simulation.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"

#include <gtest/gtest.h>

struct TournamentWorld {
    mq::World world;
    model::Container* holder = nullptr;
    std::shared_ptr<const model::TornamentDataHolderScriptable> asset;
    mq::Random random{7};

    TournamentWorld() {
        mq::Assets::shared().setRoot(MQ_CONTENT_DIR);
        holder = &world.create("Data").addComponent<model::Container>();
        holder->installCatalogue(model::Container::loadCatalogue(MQ_CONTENT_DIR));
        asset = tournaments::asset();
    }
    tournaments::TournamentSimulator simulator() { return {*asset, *holder, random}; }
};
