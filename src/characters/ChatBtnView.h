#pragma once

#include "platform/scene/Component.h"

class Character;
class Image;
class LevelSystemCharacter;

/// One character button of the skill tab: the character's avatar, a highlight while that character is shown and a
/// profit label while its next level is affordable. The button row is the object of its skill.
class ChatBtnView : public Component {
public:
    // Set by the scene.
    Ref<LevelSystemCharacter> _lvlStm;
    Ref<SceneObject> _background;
    Ref<SceneObject> _profitLabel;
    Ref<Image> _charIcon;

    LevelSystemCharacter& LvlSystem() const;
    /// The roster's character of the button's id, or null.
    Character* GetCharacter() const { return _character.Get(); }

    /// Shows the row with the character's avatar while the roster holds that character; hides it otherwise.
    void DefineStateBtn();
    void EnableBgActive();
    void DisableBgActive();
    void EnableProfitHint();
    void DisableProfitHint();

private:
    Ref<Character> _character;
};
