/*
 * Answers with the built-in version code unless a positive pretended one is set; zero and negative
 * values fall back to the built-in code, and the name is never affected.
 */
#include "platform/device/app_version.h"

#include "platform/core/reset.h"

namespace mq {

namespace {
constexpr int kVersionCode = 1;
constexpr std::string_view kVersionName = "1.0.0";

int gPretended = 0;
[[maybe_unused]] const bool gReset = onProcessReset([] { gPretended = 0; });
} // namespace

int AppVersion::code() { return gPretended > 0 ? gPretended : kVersionCode; }

std::string_view AppVersion::name() { return kVersionName; }

void AppVersion::pretendCode(int code) { gPretended = code; }

} // namespace mq
