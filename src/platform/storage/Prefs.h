#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

/// The saved game: typed keys, read from memory. All that one frame changes is stored together or not at all.
/// A key that is absent or holds another type reads as the default.
namespace Prefs {

int GetInt(std::string_view key, int otherwise = 0);
float GetFloat(std::string_view key, float otherwise = 0);
std::string GetString(std::string_view key, std::string_view otherwise = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteAll();
/// Stores the changes at the end of this frame, however recent the last write is.
void Flush();
const PrefTable& All();

}  // namespace Prefs
