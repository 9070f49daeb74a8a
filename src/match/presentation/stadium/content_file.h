#pragma once
// Reading one JSON table of the stadium's content into a record, with errors that name
// the file and the line: a text that does not parse points at the line where it stops,
// and a broken rule points at the first line that mentions the key it is about.

#include "platform/core/record.h"
#include "platform/scene/content_error.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace match {

class ContentFile {
public:
    /// Reads the whole file; throws mq::ContentError when it cannot be read.
    explicit ContentFile(const std::filesystem::path& file);

    /// Fills the record; throws mq::ContentError at the line where the text stops parsing.
    template <mq::Record T>
    void read(T& record) {
        if (!mq::fromJsonText(text_, record)) throw mq::ContentError(file_, parseErrorLine(), "not a JSON object");
    }
    /// Notes a problem unless the condition holds.
    void check(bool condition, std::string_view key, std::string_view message);
    /// Throws every problem noted, if any.
    void finish();
    /// The first line that mentions "key" (1-based), or 0.
    int lineOf(std::string_view key) const;

private:
    int parseErrorLine() const;

    std::string file_, text_;
    std::vector<mq::ContentProblem> problems_;
};

} // namespace match
