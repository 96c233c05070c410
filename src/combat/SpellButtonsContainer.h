#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/timing/Ease.h"
#include "platform/timing/Tween.h"

class ButtonHandler;
class Group;
class SpellButton;

/// The spell panel of raids and boss fights: three different spells drawn at random each time it is shown, rising
/// into their slots one after another.
class SpellButtonsContainer : public Component {
public:
    static constexpr int kSlots = 3;

    /// Shows the panel, which draws its three buttons, and puts every button back to its first price.
    void ResetButtonsPrice();
    /// Hides the panel; its buttons are destroyed.
    void DisableButtons();

    /// Draws three different spells into the slots.
    void SpawnButtons();
    void DeleteButtons();
    /// Fades the no-target message in (0.4 s) and out (1 s); a new call restarts it.
    void ShowNoTargetText();

    /// The button of slot `index` of the current showing; none while hidden.
    SpellButton* ButtonAt(int index) const;

    // Scene data.
    Ease _easeType = Ease::OutExpo;
    float _showDuration = 0.2f;         // seconds, each button's rise
    float _delayBetweenButtons = 0.1f;  // seconds
    /// The buttons start at its height and rise from there.
    Ref<SceneObject> _startAnimationYPosition;
    /// At least three.
    std::vector<Template<SpellButton>> _spellButtonsPrefabs;
    std::array<Ref<ButtonHandler>, kSlots> _buttonPositions;
    Ref<Group> _noTargetGroup;

    /// Raised by a button that found nothing to act on while its cast was affordable.
    Event<> OnNoTarget;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    float StartHeight(int slot) const;

    std::array<Ref<SpellButton>, kSlots> _spellButtons;
    /// The slots' final positions, taken from the placeholder buttons at the first showing.
    std::optional<std::array<Vec2, kSlots>> _startPositions;
    Tween _noTargetFadeTween, _secondButtonDelayTween, _thirdButtonDelayTween;
};
