/*
 * Picks a length limit for a body member from its name, counts the characters of UTF-8 text, and
 * parses a request body into a JSON object or answers 400.
 */
#include "members.h"

namespace server {

namespace {

constexpr std::size_t kNameCharacters = 32;
constexpr std::size_t kIdCharacters = 64;
/// The password and the identity text are drawn up to 99 characters long.
constexpr std::size_t kSecretCharacters = 99;

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

std::size_t textLimit(std::string_view member) {
    if (member == "password" || member == "hashid") return kSecretCharacters;
    if (endsWith(member, "name")) return kNameCharacters;
    return kIdCharacters;
}

std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    // A UTF-8 continuation byte has the top bits 10 and is skipped, so a two-byte letter counts as
    // one.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

mq::Json bodyObject(const Request& request) {
    // With exceptions off, a parse error gives a discarded value, which the next test catches.
    mq::Json body = mq::Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) throw HttpError(status::kBadRequest, "the body is not a JSON object");
    return body;
}

} // namespace server
