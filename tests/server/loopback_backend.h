#pragma once
// A backend of the test's own on a loopback port: a scratch database folder, a clock and
// random bytes that the test sets, and the sign-up and login that most tests begin with.
#include "server/backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace loopback {

inline constexpr const char* kPassword = "pass-word-1";

struct Account {
    std::string id, token;
};

class LoopbackBackend : public ::testing::Test {
protected:
    /// `name` tells this test's scratch folder from the others'; `start` is the clock's first
    /// reading and `seed` the random bytes' seed.
    LoopbackBackend(const std::string& name, std::int64_t start, unsigned seed)
        : folder(std::filesystem::temp_directory_path() / ("mq_" + name + "_" + std::to_string(::getpid()))),
          now(start), random(seed) {}

    void SetUp() override {
        std::filesystem::remove_all(folder);
        start();
    }
    void TearDown() override {
        client.reset();
        backend.reset();
        std::filesystem::remove_all(folder);
    }

    /// A test's own changes to the backend's options, made before each start.
    virtual void adjustOptions(server::BackendOptions&) {}

    /// (Re)starts the backend on the folder's database and connects to it.
    void start() {
        client.reset();
        backend.reset();
        server::BackendOptions options{server::Backend::databaseIn(folder), MQ_CONTENT_DIR, 0,
                                       [this] { return now.load(); },
                                       [this](unsigned char* bytes, std::size_t size) {
                                           for (std::size_t i = 0; i < size; ++i)
                                               bytes[i] = static_cast<unsigned char>(random());
                                       }};
        adjustOptions(options);
        backend = std::make_unique<server::Backend>(options);
        std::string error;
        ASSERT_TRUE(backend->start(error)) << error;
        connect(backend->port());
    }
    void connect(int port) { client = std::make_unique<httplib::Client>("127.0.0.1", port); }

    static httplib::Headers auth(const std::string& token) { return {{"X-Auth-Token", token}}; }

    /// A new account, logged in. `username` defaults to "Player <gid>".
    Account signUp(const std::string& gid, const std::string& username = {}, const std::string& password = kPassword) {
        const nlohmann::json user = {{"gid", gid},
                                     {"username", username.empty() ? "Player " + gid : username},
                                     {"hashid", "h" + gid},
                                     {"password", password}};
        auto res = client->Post("/user/Signup", user.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no reply");
        if (!res || res->status != 200) return {};
        return logIn(nlohmann::json::parse(res->body)["id"].get<std::string>(), password);
    }
    Account logIn(const std::string& id, const std::string& password = kPassword) {
        auto res =
            client->Put("/user/login", nlohmann::json({{"id", id}, {"password", password}}).dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200);
        if (!res || res->status != 200) return {id, ""};
        return {id, res->get_header_value("X-Auth-Token")};
    }
    /// The stored record of the account, read through a fresh login whose token the account
    /// then holds; null when refused.
    nlohmann::json record(Account& account, const std::string& password = kPassword) {
        auto res = client->Put("/user/login", nlohmann::json({{"id", account.id}, {"password", password}}).dump(),
                               "application/json");
        if (!res || res->status != 200) return nlohmann::json();
        account.token = res->get_header_value("X-Auth-Token");
        return nlohmann::json::parse(res->body);
    }

    std::filesystem::path folder;
    std::atomic<std::int64_t> now;
    std::unique_ptr<server::Backend> backend;
    std::unique_ptr<httplib::Client> client;
    std::mt19937 random;
};

} // namespace loopback
