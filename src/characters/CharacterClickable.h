#pragma once

#include "frame/IClickable.h"
#include "platform/scene/Component.h"

class Character;
class DialogueUI;

/// The tap on a character: the only way a tap reaches an object on the "Character" layer. It makes the camera follow
/// the character, which opens the character window, and, until the first advice has been shown, answers the bus's
/// tap-hint events with a tap-on-me bubble.
class CharacterClickable : public Component, public IClickable {
public:
    /// 1 once the first advice has been shown; until then the character window stays locked. Written by the first
    /// loot pickup.
    static constexpr const char* kAdviceHintShowedKey = "Advice_Hint_Showed";
    /// Seconds the tap-on-me bubble stays: until it is closed.
    static constexpr float kTapHintSeconds = 1000;

    // Set by the template; found on this object or above it when left empty.
    Ref<Character> _character;
    Ref<DialogueUI> _dialogue;

    int Priority() const override { return 14; }
    bool ClickableOnlyWithActiveUI() const override { return true; }
    void Click() override { Follow(); }

    /// The camera follows the character, unless the window is locked, the character is a captive, the camera follows
    /// already or this character is the one shown.
    void Follow();
    /// The eye over the character while the window shows it.
    void FollowViewIconEnable();
    void FollowViewIconDisable();
    bool IsFollow() const { return _isFollow; }

    void ShowTapOnMeHint();
    void CloseTapOnMeHint();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void UnbindHints();

    bool _isFollow = false;
};
