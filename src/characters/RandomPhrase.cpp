/*
 * Turns a key pattern and a random variant number into a localised phrase. The getters differ only
 * in pattern and list and go through Phrase and NumberedKey, except the last one, which reads a
 * fixed key without a draw.
 */
#include "characters/RandomPhrase.h"

#include "platform/core/Random.h"
#include "platform/text/Localization.h"

namespace {

// Only the first occurrence is replaced; a text without the placeholder comes back unchanged.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

std::string Phrase(const char* pattern, const std::vector<std::string>& list) {
    return Localization::Get(RandomPhrase::NumberedKey(pattern, list.size()));
}

}  // namespace

std::string RandomPhrase::NumberedKey(const std::string& pattern, std::size_t count) {
    // The upper bound is inclusive, hence the minus one: a list of 3 draws 0, 1 or 2. An empty
    // list would give the bound -1, so it skips the draw.
    const int variant = count == 0 ? 0 : Random::IntInclusive(0, static_cast<int>(count) - 1);
    return Replace(pattern, "{0}", std::to_string(variant));
}

std::string RandomPhrase::GetLandText() const { return Phrase("Phrases/enterChar_{0}", _landPhrases); }
std::string RandomPhrase::GetAwayText() const { return Phrase("Phrases/exitChar_{0}", _goAwayPhrases); }
std::string RandomPhrase::GetRescueText() const { return Phrase("Phrases/rescue_{0}", _rescuePhrases); }
std::string RandomPhrase::GetStartRaidPhrase() const { return Phrase("Phrases/for_startRaid_{0}", _startRaidPhrases); }
std::string RandomPhrase::GetWaitForBuildingPhrase() const {
    return Phrase("Phrases/for_waitBuild_{0}", _waitForBuildingPhrases);
}
std::string RandomPhrase::GetStartBuildingPhrase() const {
    return Phrase("Phrases/for_startBuild_{0}", _startBuildingPhrases);
}
std::string RandomPhrase::GetStopBuildingPhrase() const {
    return Phrase("Phrases/for_stopBuild_{0}", _stopBuildingPhrases);
}
std::string RandomPhrase::GetLandPhrase() const { return Localization::Get("Phrases/for_enter"); }
