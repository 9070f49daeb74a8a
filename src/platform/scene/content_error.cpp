/*
 * Turns a list of content problems into one exception. Its message is the problems' texts joined
 * by newlines, and the list itself stays available to callers.
 */
#include "platform/scene/content_error.h"

#include <utility>

namespace mq {

namespace {
std::string joined(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (const auto& p : problems) {
        if (!out.empty()) out += '\n';
        out += p.text();
    }
    return out;
}
} // namespace

std::string ContentProblem::text() const {
    if (line > 0) return file + ":" + std::to_string(line) + ": " + message;
    return file + ": " + message;
}

// The base class is initialised first, so joined reads the problems before they are moved into the
// member.
ContentError::ContentError(std::vector<ContentProblem> problems)
    : std::runtime_error(joined(problems)), problems_(std::move(problems)) {
    // file() and line() read the first problem, so the list must never be empty.
    if (problems_.empty()) problems_.push_back({"", 0, "content error"});
}

ContentError::ContentError(std::string file, int line, std::string message)
    : ContentError(std::vector<ContentProblem>{{std::move(file), line, std::move(message)}}) {}

} // namespace mq
