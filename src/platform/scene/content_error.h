#pragma once
// Errors in content files. Every one names the file and, where there is one, the line,
// so that a wrong name in a layout reads "content/layouts/popups/confirm.xml:12: ...".

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

/// One problem found in a content file; line 0 when the problem is the file itself.
struct ContentProblem {
    std::string file;
    int line = 0;
    std::string message;
    /// "file:line: message" (or "file: message").
    std::string text() const;
};

/// Loading content failed. what() lists every problem found, one a line.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<ContentProblem> problems);
    ContentError(std::string file, int line, std::string message);

    const std::vector<ContentProblem>& problems() const { return problems_; }
    const std::string& file() const { return problems_.front().file; }
    int line() const { return problems_.front().line; }

private:
    std::vector<ContentProblem> problems_;
};

} // namespace mq
