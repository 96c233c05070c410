#pragma once

#include <string>

#include "platform/scene/Component.h"

class Typewriter;

/// One page of the intro comic: a picture and a text that types itself out, then a button to go on.
class ComicsPage : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> pageParent;
    /// Shown once the text has been written out.
    Ref<SceneObject> close;
    Ref<Typewriter> txtPlayer;
    /// The text key of the page's words.
    std::string _textKey;

    /// Shows the page and starts writing its text.
    void ShowPage();
    void ClosePage();
    /// While the text is being written, completes it; after, shows the button.
    void ShowBtn();
    /// Completes the text at once and shows the button.
    void UnlockWriting();
    bool IsWriting() const { return _isWriting; }

private:
    void OnStart() override;
    void OnDisable() override;

    bool _isWriting = true;
    bool _listening = false;
};
