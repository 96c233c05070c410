#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

/// The texts of the game in every language, from content/texts/<language>.yaml, where each entry maps a key such as
/// "Main/word_lvl" to its text. A key missing from the current language is a fault of the content: it is reported and
/// the English text is shown, or nothing; a key is never shown to the player.
namespace Localization {

/// The text of `key` in the current language.
const std::string& Get(std::string_view key);
bool Has(std::string_view key);
/// The two-letter code of the current language: the one the player chose last, else the device's when there is a table
/// for it, else "en".
const std::string& Language();
/// The codes of all tables, sorted.
std::vector<std::string> Languages();
/// Switches, saves the choice and raises `LanguageChanged`; an unknown code is reported and changes nothing.
void SetLanguage(std::string_view language);
/// Raised after every change of language.
Event<>& LanguageChanged();
/// Forgets the tables and the choice; they are read again on next use.
void Reset();

}  // namespace Localization
