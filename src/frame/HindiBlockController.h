#pragma once

#include <string>

#include "platform/scene/Component.h"

class Text;

/// The Hindi form of the consent text, which stands in place of the main text: the description, then the company's
/// name in one of two blocks, the long-name block taking names of 12 characters or more.
class HindiBlockController : public Component {
public:
    static constexpr int kLongName = 12;  // characters

    // Set by the scene.
    Ref<Text> _description;
    Ref<SceneObject> _shortNameBlock;
    Ref<Text> _shortNameText;
    Ref<SceneObject> _longNameBlock;
    Ref<Text> _longNameText;

    void SetDescription(const std::string& text);
    /// Puts the name into the block its length asks for and shows that block; the other is left as it is.
    void SetCompanyName(const std::string& name);
};
