/*
 * Serves texts from one table per language, all held in a single state that lives as long as the
 * program. Lookups pass through `Loaded`, which reads the tables and picks the language on the
 * first call and returns at once afterwards. `SetLanguage` moves the state to another table, and
 * `Reset` empties it so that the next lookup reads everything again.
 */
#include "platform/text/Localization.h"

#include <map>

#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/host/Device.h"
#include "platform/storage/Prefs.h"

namespace Localization {
namespace {

constexpr std::string_view kFolder = "texts";
constexpr std::string_view kFallback = "en";
// The saved choice of the player.
constexpr std::string_view kLanguageKey = "language";

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    bool loaded = false;
    std::map<std::string, Table, std::less<>> tables;
    std::string language;
    // Left alone by `Reset`, so handlers stay subscribed when the tables are read again.
    Event<> changed;
};

State& Get() {
    static State state;
    return state;
}

/// "texts/es.yaml" gives "es".
std::string LanguageOf(const std::string& path) {
    // For "texts/es.yaml" the slash is at 5 and the dot at 8, so two characters are taken from 6.
    // Without a slash, `npos + 1` wraps to 0 and the name starts at the front.
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    return path.substr(slash + 1, dot - slash - 1);
}

State& Loaded() {
    State& state = Get();
    if (state.loaded) return state;
    state.loaded = true;
    for (const std::string& path : Content::List(std::string{kFolder})) {
        const Data& data = Content::Load(path);
        if (!data.IsTable()) data.Fail("a table of texts by key is expected");
        Table& table = state.tables[LanguageOf(path)];
        // Two paths that give the same code share one table, and a repeated key keeps the text
        // read last.
        for (const Data& entry : data.Items()) table[entry.Key()] = entry.String();
    }
    const std::string saved = Prefs::GetString(kLanguageKey);
    const std::string& device = Device::Get().language;
    state.language = state.tables.contains(saved)    ? saved
                     : state.tables.contains(device) ? device
                                                     : std::string{kFallback};
    return state;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// Null both for an unknown language and for an unknown key. The pointer leads into the table, so
// it dies when `Reset` clears the tables.
const std::string* Find(const State& state, std::string_view language, std::string_view key) {
    const auto table = state.tables.find(language);
    if (table == state.tables.end()) return nullptr;
    const auto entry = table->second.find(key);
    return entry == table->second.end() ? nullptr : &entry->second;
}

}  // namespace

const std::string& Get(std::string_view key) {
    State& state = Loaded();
    if (const std::string* text = Find(state, state.language, key)) return *text;
    Errors::Report("The text \"" + std::string{key} + "\" is missing in the language \"" + state.language + "\"");
    if (const std::string* text = Find(state, kFallback, key)) return *text;
    return Empty();
}

bool Has(std::string_view key) {
    State& state = Loaded();
    return Find(state, state.language, key) != nullptr;
}

const std::string& Language() { return Loaded().language; }

std::vector<std::string> Languages() {
    std::vector<std::string> codes;
    for (const auto& [code, table] : Loaded().tables) codes.push_back(code);
    return codes;
}

void SetLanguage(std::string_view language) {
    State& state = Loaded();
    if (!state.tables.contains(language)) {
        Errors::Report("There is no table of texts for the language \"" + std::string{language} + "\"");
        return;
    }
    if (state.language == language) return;
    state.language = language;
    // The new language is in place before the event, so a handler that calls `Get` already
    // receives the new texts.
    Prefs::SetString(kLanguageKey, language);
    state.changed.Raise();
}

// Goes past `Loaded`, so subscribing does not read the tables.
Event<>& LanguageChanged() { return Get().changed; }

void Reset() {
    State& state = Get();
    state.loaded = false;
    state.tables.clear();
    state.language.clear();
}

}  // namespace Localization
