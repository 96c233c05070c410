/*
 * Picks the localisation key of a character's line, using a stored flag per id to tell the first
 * request from later ones.
 */
#include "characters/UpgradePanelPhrases.h"

#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"

namespace {

std::string FirstPhraseShowedKey(int id) {
    std::string key = UpgradePanelPhrases::kFirstPhraseShowedKey;
    return key.replace(key.find("{0}"), 3, std::to_string(id));
}

}  // namespace

std::string UpgradePanelPhrases::NextPhraseKey(int id) {
    const std::string shownKey = FirstPhraseShowedKey(id);
    const std::string character = "Characters/loc_char" + std::to_string(id);
    if (Prefs::GetInt(shownKey, 0) == 0) {
        // Asking for the key alone already uses up the greeting. For id 2 the first call gives
        // "Characters/loc_char2_hello"; later ones, with 3 remarks, end in "_d0" to "_d2".
        Prefs::SetInt(shownKey, 1);
        return character + "_hello";
    }
    const int count = static_cast<int>(_randomPhrases.size());
    const int remark = count == 0 ? 0 : Random::IntInclusive(0, count - 1);
    return character + "_d" + std::to_string(remark);
}

std::string UpgradePanelPhrases::getRandomPhrase(int id) { return Localization::Get(NextPhraseKey(id)); }
