#pragma once

#include <string_view>

/// Lines for the developer, on the standard error stream.
namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// Drops `Info` lines.
void SetQuiet(bool quiet);
}  // namespace Log
