#pragma once
// Font weights as the manifest writes them (CSS numbers).

namespace mq::font_weight {
inline constexpr int kRegular = 400;
inline constexpr int kBold = 700;
} // namespace mq::font_weight
