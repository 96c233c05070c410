#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class Text;

/// Writes out the text on its object character by character, on real time, so that it goes on while the game's
/// clock stands still. `_onTextShown` is raised once the whole text stands, whether written out or completed.
class Typewriter : public Component {
public:
    explicit Typewriter(float charactersPerSecond = 40) : _charactersPerSecond(charactersPerSecond) {}

    float _charactersPerSecond = 40;
    Event<> _onTextShown;

    /// Sets the text and starts writing it from the first character.
    void Play(std::string text);
    /// Shows the rest at once.
    void Complete();
    bool IsWriting() const { return _writing; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Show(int count);

    Ref<Text> _text;
    bool _writing = false;
    float _written = 0;  // characters, with the fraction of the next
};
