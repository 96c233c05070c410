#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// A character's lines for its window: a greeting the first time the window shows it in a location, a random remark
/// every later time. The remark list only tells how many remarks the texts hold.
class UpgradePanelPhrases : public Component {
public:
    /// 1 once the greeting of the character with that id has been shown; {0} is the id.
    static constexpr const char* kFirstPhraseShowedKey = "FirstPhraseShowed_{0}";

    // Set by the scene.
    std::string _firstPhrase;  // not used
    std::vector<std::string> _randomPhrases;

    /// The localised line for the character `id`.
    std::string getRandomPhrase(int id);
    /// The localisation key of that line; the greeting's key marks the greeting as shown.
    std::string NextPhraseKey(int id);
};
