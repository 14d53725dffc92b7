#pragma once

#include <filesystem>

#include "platform/Settings.h"

namespace Desktop {

/// The settings of `shipped`, with those of `overrides` over them. A file that is missing is skipped;
/// one that is not a JSON object of texts is logged and skipped.
Platform::Settings ReadSettings(const std::filesystem::path& shipped, const std::filesystem::path& overrides);

}  // namespace Desktop
