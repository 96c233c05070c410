/*
 * Fills the three-slot spell panel with a fresh random draw at each enabling and empties it at
 * each disabling. OnEnable spawns the buttons, puts them at their start height and launches the
 * staggered rises; OnDisable stops whatever is pending and destroys them. The slots' final
 * positions are read once from placeholder buttons and kept for later showings. A button raises
 * OnNoTarget on the panel, which answers with a fading message while it is enabled.
 */
#include "combat/SpellButtonsContainer.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "combat/SpellButton.h"
#include "frame/EffectTimers.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"
#include "platform/ui/UiRect.h"

namespace {

// An object without a UiRect counts as lying at the origin.
Vec2 PositionOf(const SceneObject& object) {
    const UiRect* rect = object.Find<UiRect>();
    return rect ? rect->AnchoredPosition() : Vec2{0};
}

}  // namespace

// Activation comes before the loop because enabling a hidden panel is what fills the slots. On a
// panel already showing, the same buttons stay and only their prices go back.
void SpellButtonsContainer::ResetButtonsPrice() {
    Object().SetActive(true);
    for (const Ref<SpellButton>& button : _spellButtons) {
        if (button) button->ResetPrice();
    }
}

void SpellButtonsContainer::DisableButtons() { Object().SetActive(false); }

SpellButton* SpellButtonsContainer::ButtonAt(int index) const {
    if (index < 0 || index >= kSlots) return nullptr;
    return _spellButtons[static_cast<std::size_t>(index)].Get();
}

float SpellButtonsContainer::StartHeight(int slot) const {
    // The start anchor and the slots are both laid out in the panel, and a button's height is local to its slot.
    const float anchor = _startAnimationYPosition ? PositionOf(*_startAnimationYPosition).y : 0.f;
    // With the anchor at y -300 and the slot at y -100, the local start height is -200. A slot
    // without a handler is parented to the panel itself, so nothing is subtracted.
    const Ref<ButtonHandler>& handler = _buttonPositions[static_cast<std::size_t>(slot)];
    return anchor - (handler ? PositionOf(handler->Object()).y : 0.f);
}

void SpellButtonsContainer::SpawnButtons() {
    // The placeholders laid out in the scene give the slots' final positions at the first showing. The buttons of
    // the last showing may still be waiting for the frame's end to go; they are not placeholders.
    std::vector<SpellButton*> placeholders;
    for (SpellButton* found : Object().FindAllInChildren<SpellButton>(true)) {
        if (!found->Object().IsDestroyPending()) placeholders.push_back(found);
    }
    if (!placeholders.empty()) {
        // With fewer than three placeholders the remaining slots keep position zero; those past
        // the third are destroyed without being read.
        std::array<Vec2, kSlots> positions{};
        for (std::size_t i = 0; i < placeholders.size() && i < positions.size(); ++i) {
            positions[i] = PositionOf(placeholders[i]->Object());
        }
        _startPositions = positions;
        for (SpellButton* placeholder : placeholders) placeholder->Object().Destroy();
    }
    if (!_startPositions) throw std::logic_error("the spell panel has no placeholder buttons for its slots");
    // A shorter list would run out of indices before the last slot is drawn.
    if (_spellButtonsPrefabs.size() < kSlots) throw std::logic_error("the spell panel needs at least three spells");

    // Holds the indices not drawn yet. Erasing each drawn one keeps the spells different: from {0,
    // 1, 2, 3}, drawing place 1 takes spell 1 and leaves {0, 2, 3}, where place 1 now means spell
    // 2.
    std::vector<std::size_t> left(_spellButtonsPrefabs.size());
    std::iota(left.begin(), left.end(), std::size_t{0});
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto at = static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(left.size())));
        const Ref<ButtonHandler>& handler = _buttonPositions[static_cast<std::size_t>(slot)];
        SceneObject& parent = handler ? handler->Object() : Object();
        SpellButton& button = _spellButtonsPrefabs[left[at]](parent);
        if (UiRect* rect = button.Object().Find<UiRect>()) rect->SetPosition({0, StartHeight(slot)});
        button.ButtonsContainer = *this;
        button._showSpeed = _showDuration;
        button.Object().SetActive(true);
        _spellButtons[static_cast<std::size_t>(slot)] = button;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void SpellButtonsContainer::DeleteButtons() {
    for (Ref<SpellButton>& button : _spellButtons) {
        if (button) button->Object().Destroy();
        // Cleared at once, since the object itself may last until the frame's end; ButtonAt then
        // returns none.
        button = {};
    }
}

void SpellButtonsContainer::OnEnable() {
    SpawnButtons();
    OnNoTarget.Add(this, &SpellButtonsContainer::ShowNoTargetText);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (SpellButton* button = ButtonAt(slot)) button->ResetShowAnimation(StartHeight(slot));
    }
    // The middle button rises first, the first one after one delay and the last after two: at 0,
    // 0.1 and 0.2 seconds with the default delay.
    const std::array<Vec2, kSlots>& to = *_startPositions;
    if (SpellButton* middle = ButtonAt(1)) middle->PlayShowAnimation(to[1], _easeType);
    if (SpellButton* first = ButtonAt(0)) {
        Ref<SpellButton> button = *first;
        // The callback holds a Ref and tests it, so a button gone before the delay ends is
        // skipped.
        _secondButtonDelayTween = Tweens::Delay(first->Object(), _delayBetweenButtons, [this, button, to] {
            if (button) button->PlayShowAnimation(to[0], _easeType);
        });
    }
    if (SpellButton* last = ButtonAt(2)) {
        Ref<SpellButton> button = *last;
        _thirdButtonDelayTween = Tweens::Delay(last->Object(), _delayBetweenButtons * 2, [this, button, to] {
            if (button) button->PlayShowAnimation(to[2], _easeType);
        });
    }
}

void SpellButtonsContainer::OnDisable() {
    _secondButtonDelayTween.Kill();
    _thirdButtonDelayTween.Kill();
    OnNoTarget.Remove(this, &SpellButtonsContainer::ShowNoTargetText);
    _noTargetFadeTween.Kill();
    // A fade killed midway would otherwise leave the message partly visible at the next showing.
    if (_noTargetGroup) _noTargetGroup->_alpha = 0;
    DeleteButtons();
}

void SpellButtonsContainer::OnStart() {
    if (_noTargetGroup) _noTargetGroup->_alpha = 0;
}

void SpellButtonsContainer::ShowNoTargetText() {
    if (!_noTargetGroup) return;
    // The running fade ends first, so that two sequences never write the same alpha.
    _noTargetFadeTween.Kill();
    Group* group = _noTargetGroup.Get();
    group->_alpha = 0;
    auto apply = [group](float alpha) { group->_alpha = alpha; };
    _noTargetFadeTween = Tweens::NewSequence(*this)
                             .Append(Tweens::Value(*this, 0, 1, 0.4f, apply))
                             .Append(Tweens::Value(*this, 1, 0, 1, apply));
}
