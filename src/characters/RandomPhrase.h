#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// The scene's picker of the short phrases that characters and the foreman say. Each list only tells how many variants
/// of its phrase the texts hold; the phrase is the text of the key with a random variant number.
class RandomPhrase : public Component {
public:
    // Set by the scene.
    std::vector<std::string> _goAwayPhrases;
    std::vector<std::string> _landPhrases;
    std::vector<std::string> _rescuePhrases;
    std::vector<std::string> _startLandingPhrases;  // not used
    std::vector<std::string> _startRaidPhrases;
    std::vector<std::string> _waitForBuildingPhrases;
    std::vector<std::string> _startBuildingPhrases;
    std::vector<std::string> _stopBuildingPhrases;

    std::string GetLandText() const;
    std::string GetAwayText() const;
    std::string GetRescueText() const;
    std::string GetStartRaidPhrase() const;
    std::string GetWaitForBuildingPhrase() const;
    std::string GetStartBuildingPhrase() const;
    std::string GetStopBuildingPhrase() const;
    std::string GetLandPhrase() const;

    /// The key of a numbered phrase: `pattern` with "{0}" replaced by a variant drawn below `count` (0 when none).
    static std::string NumberedKey(const std::string& pattern, std::size_t count);
};
