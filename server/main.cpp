// moraquil-server: the game's backend alone, on a loopback port.

#include "backend.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace {
// A signal handler receives only the signal number, so main leaves the backend's address here for
// it; null until the backend is built.
server::Backend* gRunning = nullptr;
void stopOnSignal(int) {
    if (gRunning) gRunning->stop();
}
} // namespace

int main(int argc, char** argv) {
    CLI::App app{"The Moraquil Cricket League backend, on 127.0.0.1", "moraquil-server"};
    std::string data, content = MQ_CONTENT_DIR;
    // Zero minutes can only mean that the option was not given, as its range check refuses
    // anything below 1.
    int port = 0, competitionMinutes = 0;
    app.add_option("--data", data, "Folder of the server's database")->required();
    app.add_option("--port", port, "Loopback port to listen on")->required()->check(CLI::Range(1, 65535));
    app.add_option("--content", content, "Content folder (default the one of the source tree)");
    app.add_option("--competition-minutes", competitionMinutes,
                   "Length of a league or score window in minutes (default a week)")
        ->check(CLI::Range(1, 7 * 24 * 60));
    try {
        // A request for help also arrives as a ParseError; exit prints the text and gives 0 for
        // it, non-zero for a real mistake.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) { return app.exit(e); }

    server::BackendOptions options{server::Backend::databaseIn(data), content, port, {}, {}};
    // The longest window, 10080 minutes, gives 604800 seconds; without the option this stays 0.
    options.competitionSeconds = std::int64_t{competitionMinutes} * 60;
    server::Backend backend(std::move(options));
    // Set before the handlers are installed, so that they find the backend from the first signal
    // on.
    gRunning = &backend;
    std::signal(SIGINT, stopOnSignal);
    std::signal(SIGTERM, stopOnSignal);
    std::fprintf(stderr, "moraquil-server: serving on 127.0.0.1:%d\n", port);
    std::string error;
    if (!backend.run(error)) {
        std::fprintf(stderr, "moraquil-server: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
