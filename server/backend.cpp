#include "backend.h"

#include "accounts.h"
#include "competitions.h"
#include "connection.h"
#include "database_copy.h"
#include "routes.h"

#include "economy/model/store_table.h"
#include "foundation/card_catalogue.h"
#include "modes/online/model/wager_bets.h"
#include "platform/core/log.h"
#include "teams/model/customisation.h"

#include <sodium.h>

#include <chrono>
#include <ctime>
#include <mutex>
#include <random>
#include <thread>

namespace server {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kTokenHeader = "X-Auth-Token";
constexpr const char* kPurchaseHeader = "X-Purchase-Id";
constexpr const char* kDatabaseName = "moraquil.db";
constexpr auto kStartLimit = std::chrono::seconds(5);
/// Requests served at once. A connection holds a worker while it sends its request and
/// while it idles between requests, so there are far more workers than cores; with the
/// connections' time limits, idle or slow ones leave enough of them for the others.
constexpr std::size_t kWorkers = 128;
/// The most of a refused body that is read (and dropped) before its connection is closed.
constexpr std::size_t kDrainBytes = 8 << 20;

ConnectionLimits connectionLimits() {
    ConnectionLimits limits;
    // Room for the chunk framing of a body that is read to its end.
    limits.bodyBytes = 2 * kDrainBytes;
    return limits;
}
/// Added to the name of a damaged database kept aside, and of its journal files.
constexpr const char* kDamagedSuffix = ".damaged";
/// Added to the name of the database for its copy.
constexpr const char* kCopySuffix = ".copy";

/// Moves a database and its write-ahead journal out of the way, replacing what an earlier
/// damage left there.
void setAside(const std::filesystem::path& file) {
    for (const char* part : {"", "-wal", "-shm"}) {
        std::filesystem::path from = file;
        from += part;
        std::filesystem::path to = from;
        to += kDamagedSuffix;
        std::error_code ec;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
}

std::string errorBody(std::string_view reason) {
    std::string body = "{\"error\":\"";
    for (char c : reason)
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) body += c;
    return body + "\"}";
}

/// The reason given for a request that no route saw.
std::string_view reasonOf(int code) {
    switch (code) {
    case status::kNotFound:
        return "no such path";
    case status::kTooLarge:
        return "the body is too large";
    case status::kBadRequest:
        return "a malformed request";
    default:
        return "the request failed";
    }
}

} // namespace

std::string Context::randomHex(std::size_t bytes) const {
    std::vector<unsigned char> raw(bytes);
    randomBytes(raw.data(), raw.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
    hex.pop_back();
    return hex;
}

std::uint32_t Context::randomBelow(std::uint32_t bound) const {
    if (bound <= 1) return 0;
    // Rejection keeps the draw uniform.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    std::uint32_t value = 0;
    do { randomBytes(reinterpret_cast<unsigned char*>(&value), sizeof value); } while (value >= limit);
    return value % bound;
}

Reply json(std::string body) {
    Reply reply;
    reply.body = std::move(body);
    return reply;
}

std::string isoTime(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

struct Backend::Impl {
    BackendOptions options;
    std::unique_ptr<Database> db;
    std::unique_ptr<DatabaseCopy> copy;
    Recovery recovery;
    std::unique_ptr<Context> context;
    BoundedServer http{connectionLimits()};
    std::thread thread;
    std::unique_ptr<Transactions> transactions;
    LoginFailures loginFailures;
    int port = 0;
    Routes routes;

    /// One request: one transaction, committed only for a 2xx answer (a route that is not
    /// locked makes its own).
    void serve(const Route& route, const httplib::Request& in, std::string body, httplib::Response& out) {
        Request request;
        request.body = std::move(body);
        for (std::size_t i = 1; i < in.matches.size(); ++i) request.captures.push_back(in.matches[i]);
        request.token = in.get_header_value(kTokenHeader);
        request.purchaseId = in.get_header_value(kPurchaseHeader);

        Reply reply;
        try {
            if (route.locked)
                transactions->run([&] {
                    reply = route.handler(*context, request);
                    return reply.status / 100 == 2;
                });
            else
                reply = route.handler(*context, request);
        } catch (const HttpError& e) { reply = Reply{e.status, errorBody(e.what())}; } catch (const std::exception& e) {
            mq::log::error("backend: {} {}: {}", in.method, in.path, e.what());
            reply = Reply{status::kServerError, errorBody("the server failed")};
        }
        out.status = reply.status;
        if (!reply.token.empty()) out.set_header(kTokenHeader, reply.token);
        out.set_content(reply.body, reply.contentType);
    }

    /// Reads a request's body, however it is sent (with a length, in chunks, compressed),
    /// keeping no more than kMaxBodyBytes of it. A longer one is refused with 413: read to
    /// its end and dropped up to kDrainBytes, so that its sender hears the answer; beyond
    /// that it is not read on, and the connection is closed. False when the answer is given.
    static bool readBody(const httplib::Request& in, const httplib::ContentReader& reader, std::string& body,
                         httplib::Response& out) {
        auto refuse = [&](int code) {
            BoundedServer::closeAfterReply();
            out.status = code;
            out.set_header("Connection", "close");
            out.set_content(errorBody(reasonOf(code)), "application/json");
            return false;
        };
        if (in.has_header("Content-Length")) {
            const std::string declared = in.get_header_value("Content-Length");
            if (declared.size() > 12 || std::stoull("0" + declared) > kDrainBytes) return refuse(status::kTooLarge);
        }
        BoundedServer::bodyFollows();
        std::size_t seen = 0;
        bool tooLarge = false;
        const bool whole = reader([&](const char* data, std::size_t size) {
            seen += size;
            if (seen > kDrainBytes) return false;
            if (tooLarge) return true;
            if (body.size() + size > kMaxBodyBytes) {
                tooLarge = true;
                std::string().swap(body);
                return true;
            }
            body.append(data, size);
            return true;
        });
        if (tooLarge || seen > kDrainBytes) return refuse(status::kTooLarge);
        if (!whole) return refuse(status::kBadRequest);
        return true;
    }

    /// Opens the database, restoring its copy when the file is damaged or holds fewer writes
    /// than the copy (a damaged journal loses the writes it held), and starts the copies.
    void openDatabase() {
        const std::filesystem::path& file = options.databaseFile;
        const std::filesystem::path copyFile = copyOf(file);
        const std::optional<Acknowledged> copied = DatabaseCopy::check(copyFile);
        std::error_code ec;
        bool damaged = false;
        if (std::filesystem::exists(file, ec)) {
            try {
                db = std::make_unique<Database>(file);
                if (copied && copied->writes > db->acknowledged().writes) {
                    mq::log::error("backend: {} holds fewer writes than its copy", file.string());
                    db.reset();
                    damaged = true;
                }
            } catch (const DamagedDatabase& e) {
                mq::log::error("backend: {}", e.what());
                damaged = true;
            }
        } else if (copied) {
            mq::log::error("backend: {} is missing", file.string());
            damaged = true;
        }
        recovery = {};
        if (damaged) {
            // Nothing of a damaged file can be served: it is kept aside for a person to look at.
            setAside(file);
            std::string why;
            if (copied && DatabaseCopy::take(copyFile, file, why)) {
                mq::log::error("backend: the database was kept as {}{} and its copy restored", file.filename().string(),
                               kDamagedSuffix);
                recovery = {Recovery::Kind::Restored, copied->at};
            } else {
                mq::log::error("backend: the database was kept as {}{}; no sound copy{}{}, starting a new one",
                               file.filename().string(), kDamagedSuffix, why.empty() ? "" : ": ", why);
                recovery = {Recovery::Kind::Lost, 0};
            }
        }
        if (!db) db = std::make_unique<Database>(file);
        db->keepCount(options.now, [this] { copy->written(); });
        copy = std::make_unique<DatabaseCopy>(file, copyFile);
        // A missing, damaged or older copy is replaced at once.
        if (!copied || copied->writes != db->acknowledged().writes) copy->written();
    }

    /// Ends the copies with one of the last writes, if they are not in it yet.
    void takeLastCopy() {
        if (copy) copy->stop();
    }

    bool open(std::string& error) {
        if (sodium_init() < 0) {
            error = "the cryptography library did not start";
            return false;
        }
        std::vector<std::string> problems;
        std::shared_ptr<model::RootCard> catalogue = model::loadCardCatalogue(options.contentRoot, &problems);
        if (!catalogue) {
            error = problems.empty() ? "the card catalogue does not read" : problems.front();
            return false;
        }
        catalogue->dictCards.clear();
        if (catalogue->cards)
            for (const auto& card : *catalogue->cards)
                if (card && card->id) catalogue->dictCards.emplace(*card->id, card);
        if (!options.now)
            options.now = [] {
                return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                     std::chrono::system_clock::now().time_since_epoch())
                                                     .count());
            };
        try {
            openDatabase();
        } catch (const DatabaseError& e) {
            error = e.what();
            return false;
        }
        if (!options.randomBytes)
            options.randomBytes = [](unsigned char* buffer, std::size_t size) { randombytes_buf(buffer, size); };
        auto customisation = model::CustomisationCatalogue::load(options.contentRoot);
        if (!customisation) {
            error = "the customisation catalogue does not read";
            return false;
        }
        auto store = model::StoreTable::load(options.contentRoot);
        if (!store) {
            error = "the store table does not read";
            return false;
        }
        context = std::make_unique<Context>(Context{*db, catalogue, options.now, options.randomBytes,
                                                    options.contentRoot.string(), std::move(customisation)});
        context->store = std::move(store);

        addAccountRoutes(routes);
        addRewardRoutes(routes);
        addMatchRoutes(routes);
        addTeamSheetRoutes(routes);
        addCustomisationRoutes(routes);
        addTournamentRoutes(routes);
        addCompetitionRoutes(routes);
        addSocialRoutes(routes);
        if (options.competitionSeconds > 0) context->competitionSeconds = options.competitionSeconds;
        try {
            db->begin();
            seedPlayers(*db, context->contentRoot, *catalogue, context->now());
            db->commit();
        } catch (const DatabaseError& e) {
            db->rollback();
            error = std::string("the seeded players could not be made: ") + e.what();
            return false;
        }
        addVersusRoutes(routes);
        addStoreRoutes(routes);
        addAdvertRoutes(routes);
        addHistoryRoutes(routes);
        addCupRoutes(routes);
        addProgressionRoutes(routes);
        transactions = std::make_unique<Transactions>(*db);
        context->transactions = transactions.get();
        context->loginFailures = &loginFailures;
        context->resultBounds = resultBoundsIn(context->contentRoot);
        context->bets = std::make_shared<const model::WagerBetTable>(model::WagerBetTable::load(options.contentRoot));
        for (const auto& route : routes) {
            auto withBody = [this, &route = route](const httplib::Request& in, httplib::Response& out,
                                                   const httplib::ContentReader& reader) {
                std::string body;
                if (readBody(in, reader, body, out)) serve(route, in, std::move(body), out);
            };
            switch (route.verb) {
            case Verb::Get:
                http.Get(route.pattern, [this, &route = route](const httplib::Request& in, httplib::Response& out) {
                    serve(route, in, {}, out);
                });
                break;
            case Verb::Post:
                http.Post(route.pattern, withBody);
                break;
            case Verb::Put:
                http.Put(route.pattern, withBody);
                break;
            }
        }
        // A body sent to a path that no route serves is not read at all.
        auto noSuchPath = [](const httplib::Request&, httplib::Response& out, const httplib::ContentReader&) {
            BoundedServer::closeAfterReply();
            out.status = status::kNotFound;
            out.set_header("Connection", "close");
            out.set_content(errorBody(reasonOf(status::kNotFound)), "application/json");
        };
        http.Post(".*", noSuchPath);
        http.Put(".*", noSuchPath);
        http.Patch(".*", noSuchPath);
        http.Delete(".*", noSuchPath);
        http.set_payload_max_length(kDrainBytes);
        http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // A reply goes out as its headers and then its body: without this the body waits for
        // the client's delayed acknowledgement of the headers, some 40 ms a request.
        http.set_tcp_nodelay(true);
        http.set_error_handler([](const httplib::Request&, httplib::Response& out) {
            if (out.body.empty()) out.set_content(errorBody(reasonOf(out.status)), "application/json");
        });

        port = options.port > 0 ? (http.bind_to_port(kLoopback, options.port) ? options.port : -1)
                                : http.bind_to_any_port(kLoopback);
        if (port <= 0) {
            error = "cannot listen on " + std::string(kLoopback) + ":" + std::to_string(options.port);
            return false;
        }
        http.widenBacklog();
        return true;
    }
};

std::function<void(unsigned char*, std::size_t)> Backend::seededRandom(std::uint64_t seed) {
    struct Source {
        std::mutex lock;
        std::mt19937_64 engine;
    };
    auto source = std::make_shared<Source>();
    source->engine.seed(seed);
    return [source](unsigned char* bytes, std::size_t size) {
        std::lock_guard guard(source->lock);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(source->engine());
    };
}

std::filesystem::path Backend::databaseIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "server" / kDatabaseName;
}

std::filesystem::path Backend::copyOf(const std::filesystem::path& databaseFile) {
    std::filesystem::path copy = databaseFile;
    copy += kCopySuffix;
    return copy;
}

Backend::Backend(BackendOptions options) : impl_(std::make_unique<Impl>()) { impl_->options = std::move(options); }

Backend::~Backend() {
    stop();
    impl_->takeLastCopy();
}

bool Backend::start(std::string& error) {
    if (!impl_->open(error)) return false;
    impl_->thread = std::thread([this] { impl_->http.listen_after_bind(); });
    const auto giveUp = std::chrono::steady_clock::now() + kStartLimit;
    while (!impl_->http.is_running()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            error = "the backend did not start listening";
            stop();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Backend::run(std::string& error) {
    if (!impl_->open(error)) return false;
    const bool served = impl_->http.listen_after_bind();
    impl_->takeLastCopy();
    return served;
}

void Backend::stop() {
    impl_->http.stop();
    // Served on a thread of its own: no request is left once it has ended. (Served by run(),
    // this may be called from a signal handler: run() takes the last copy itself.)
    if (impl_->thread.joinable()) {
        impl_->thread.join();
        impl_->takeLastCopy();
    }
}

int Backend::port() const { return impl_->port; }

Recovery Backend::recovery() const { return impl_->recovery; }

std::string Backend::baseUrl() const { return "http://" + std::string(kLoopback) + ":" + std::to_string(port()); }

} // namespace server
