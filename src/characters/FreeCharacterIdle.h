#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Character;
class Image;
class Text;

/// The greeting over a freed captive: a face and a label that says one of a few hellos.
class FreeCharacterIdle : public Component {
public:
    // Set by the scene.
    Ref<Image> _face;
    Ref<Text> _label;
    Ref<Character> _character;
    Ref<SceneObject> _defaultPosition;
    std::vector<std::string> _randomHello{"Hello", "Hey!", "Thank you for saving", "Ready to work"};

    /// Hides the face.
    void ChangeStateToActive();

protected:
    void OnStart() override;
};
