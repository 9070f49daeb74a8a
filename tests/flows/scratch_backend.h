#pragma once
// The game played against a backend of the test's own: the backend on a loopback port over a
// database in the test's scratch folder, with a clock that the test moves and random bytes
// from a seed; what it keeps, read and changed beside it; and the fixtures that flows over the
// backend begin with.

#include "foundation/container.h"
#include "platform/core/world.h"
#include "playtest/driver.h"
#include "server/backend.h"
#include "server/database.h"
#include "touch_steps.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace flow {

/// A backend that can go away and come back on the same port, as a server that is restarted
/// does. Its clock reads `now`, which the test may move at any time (the backend reads it on
/// its own threads).
class ScratchBackend {
public:
    /// `folder` holds its database; with no `seed` its random bytes are unpredictable;
    /// `competitionSeconds` is the length of a league or score window (0 for a week).
    ScratchBackend(std::filesystem::path folder, double now, std::optional<std::uint64_t> seed,
                   std::int64_t competitionSeconds = 0)
        : now(static_cast<std::int64_t>(now)), folder_(std::move(folder)), seed_(seed),
          competitionSeconds_(competitionSeconds) {}
    ScratchBackend(const ScratchBackend&) = delete;
    ScratchBackend& operator=(const ScratchBackend&) = delete;

    /// Starts it on its database, on the port it had when it ran before (a free one the first time).
    void start() {
        server::BackendOptions options{database(),
                                       MQ_CONTENT_DIR,
                                       port_,
                                       [this] { return now.load(); },
                                       seed_ ? server::Backend::seededRandom(*seed_) : nullptr,
                                       competitionSeconds_};
        backend_ = std::make_unique<server::Backend>(std::move(options));
        std::string error;
        ASSERT_TRUE(backend_->start(error)) << error;
        port_ = backend_->port();
    }
    /// Gone: it answers nothing until it starts again.
    void stop() {
        if (backend_) backend_->stop();
        backend_.reset();
    }

    int port() const { return port_; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::filesystem::path database() const { return server::Backend::databaseIn(folder_); }

    /// Unix seconds.
    std::atomic<std::int64_t> now;

private:
    std::filesystem::path folder_;
    std::optional<std::uint64_t> seed_;
    std::int64_t competitionSeconds_ = 0;
    int port_ = 0;
    std::unique_ptr<server::Backend> backend_;
};

/// The JSON record in the first column of the first row that `select` finds in a database (null
/// when there is none), read beside a running backend as another server process would.
inline nlohmann::json storedRecord(const std::filesystem::path& database,
                                   const std::string& select = "SELECT record FROM users") {
    server::Database db(database);
    server::Statement query(db, select);
    return query.step() ? nlohmann::json::parse(query.text(0), nullptr, false) : nlohmann::json();
}

/// Changes a stored record, as another server process would: `select` reads it (as
/// storedRecord does) and `update` writes it back, the record bound to its one parameter.
inline void editStored(const std::filesystem::path& database, const std::string& select, const std::string& update,
                       const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json record = storedRecord(database, select);
    ASSERT_TRUE(record.is_object()) << "nothing stored for " << select;
    edit(record);
    server::Database db(database);
    server::Statement write(db, update);
    write.bind(record.dump()).run();
}

/// The test's own game data and backend in its scratch folder, the backend's database in
/// "backend". SetUp starts the backend (its clock at `options.now`) and points `options` at it.
class GameOnBackend : public ScratchGame {
protected:
    /// `seed` seeds the game and the backend.
    explicit GameOnBackend(std::uint64_t seed) : ScratchGame(seed), backend(scratch.path / "backend", 0, seed) {}

    void SetUp() override {
        ScratchGame::SetUp();
        backend.now = static_cast<std::int64_t>(options.now);
        ASSERT_NO_FATAL_FAILURE(backend.start());
        options.server = backend.baseUrl();
    }

    UiScreenHolder* holder() const { return mq::World::current().findComponent<UiScreenHolder>(); }
    model::Container& data() const { return *holder()->Container_Ref(); }

    ScratchBackend backend;
};

/// The game launched against the test's backend into the home screen, the first day's login
/// reward claimed: where most flows over the backend begin. What must be ready between the
/// backend's start and the game's first launch goes in `beforeLaunch`.
class HomeOnBackend : public GameOnBackend {
protected:
    using GameOnBackend::GameOnBackend;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameOnBackend::SetUp());
        ASSERT_NO_FATAL_FAILURE(beforeLaunch());
        driver = std::make_unique<playtest::Driver>(options);
        ASSERT_NO_FATAL_FAILURE(launchToMenu(*driver, false));
        ASSERT_NO_FATAL_FAILURE(claimTheDailyReward(*driver));
        ASSERT_TRUE(onScreen(*driver, "MAIN_MENU"));
    }
    void TearDown() override {
        if (driver) driver->quit();
    }
    virtual void beforeLaunch() {}

    /// A later start of the game on the same data, into the home screen.
    void restart() {
        driver->quit();
        driver = std::make_unique<playtest::Driver>(options);
        relaunchToMenu(*driver);
    }

    std::unique_ptr<playtest::Driver> driver;
};

} // namespace flow
