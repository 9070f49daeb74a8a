#pragma once
// Whole-file reads and crash-safe whole-file writes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mq {

/// Writes `bytes` as the whole file: into a temporary file beside it, flushed to the
/// disk, then renamed over the old one, and the folder flushed. A crash at any point
/// leaves either the old file or the new one, never a mixture. `mode` is applied to the
/// temporary file before anything is written into it. On failure returns false with
/// the reason in `error`, and the old file is untouched.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error,
                         unsigned mode = 0644);

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path);

} // namespace mq
