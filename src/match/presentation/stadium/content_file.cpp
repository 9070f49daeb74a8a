/*
 * Loads a whole file as text, gathers broken rules as problems and throws them together, with line
 * numbers found by searching that text. Problems noted by check stay unreported until finish runs.
 */
#include "match/presentation/stadium/content_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace match {

ContentFile::ContentFile(const std::filesystem::path& file) : file_(file.string()) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw mq::ContentError(file_, 0, "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    text_ = s.str();
}

void ContentFile::check(bool condition, std::string_view key, std::string_view message) {
    if (!condition) problems_.push_back({file_, lineOf(key), std::string(key) + ": " + std::string(message)});
}

void ContentFile::finish() {
    if (!problems_.empty()) throw mq::ContentError(std::move(problems_));
}

int ContentFile::lineOf(std::string_view key) const {
    auto at = text_.find("\"" + std::string(key) + "\"");
    if (at == std::string::npos) return 0;
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

int ContentFile::parseErrorLine() const {
    try {
        auto parsed = nlohmann::json::parse(text_);
        (void)parsed;
    } catch (const nlohmann::json::parse_error& e) {
        // The exception's byte position counts from 1 and can lie past the text when the input
        // ends early, so it is clamped before use as an offset.
        auto end = std::min(text_.size(), static_cast<std::size_t>(e.byte));
        return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    }
    // The text parses here, so there is no stopping point to report.
    return 1;
}

} // namespace match
