#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/timing/Ease.h"
#include "platform/timing/Tween.h"

class Button;
class EnergyCounter;
class Group;
class ParticleEffect;
class SpellButtonsContainer;
class SpellPrice;

/// The base of the spell panel's buttons. A spell costs energy for its first cast after the panel is shown, as long
/// as the energy balance covers it, and gems after that; a single-use spell can be cast once per showing.
class SpellButton : public Component {
public:
    /// Bound to the button's click; each spell supplies its own.
    virtual void ActivateSpell() = 0;

    /// Pays for one cast of `spellType`, or with `isCheck` only tells whether one is affordable.
    bool TryToBuy(bool isCheck, const std::string& spellType);
    /// Marks the spell cast; a single-use button stops taking taps.
    void SetUsed();
    /// Back to the energy price, as at the start of every raid and boss fight.
    void ResetPrice();
    /// Shows the energy price; `amount` is the energy balance. Bound to the wallet's energy changes.
    void SetEnergyPrice(int amount);
    /// Shows the gem price; `amount` is the gem balance. Bound to the wallet's gem changes.
    void SetGemPrice(int amount);
    void Init(SpellButtonsContainer& container, float showSpeed);
    /// Rises and fades in to `position` (the slot's position, in units) in the show time.
    void PlayShowAnimation(Vec2 position, Ease ease);
    /// Stops the show, puts the button at height `y` and makes it clear.
    void ResetShowAnimation(float y);

    bool IsUsed() const { return _isUsed; }
    bool IsEnergyPrice() const { return _isEnergyPrice; }
    bool IsInteractable() const;

    // Template data.
    Ref<SpellPrice> _spellPrice;
    Ref<Group> _canvasGroup;
    Ref<Button> _button;
    int _energyPrice = 1;
    int _gemPrice = 30;
    bool _singleUse = false;
    /// The energy balance to read; the registry's counter when unset.
    Ref<EnergyCounter> _energyContainer;

    Ref<SpellButtonsContainer> ButtonsContainer;
    float _showSpeed = 0.2f;  // seconds

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Takes the effects this button made with it.
    void OnDestroy() override;

    /// The panel the button belongs to; none for a button outside a panel.
    SpellButtonsContainer* Panel() const { return ButtonsContainer.Get(); }
    /// The cast pattern shared by every spell: with targets, pay and then `effect`; without, tell the panel when a
    /// cast would have been affordable.
    template <class Effect>
    void Cast(bool hasTargets, const std::string& name, Effect effect) {
        if (hasTargets) {
            if (TryToBuy(false, name)) effect();
        } else if (TryToBuy(true, "spell")) {
            NoTarget();
        }
    }

    /// Grows `pool` with copies of `source` under the registry's particle holder until it holds `count`; the copies
    /// are reused by index from cast to cast and go with the button.
    void GrowPool(std::vector<Ref<ParticleEffect>>& pool, const Template<ParticleEffect>& source, std::size_t count);
    /// Records an effect made under the particle holder, which goes with the button.
    void KeepEffect(SceneObject& effect) { _effects.emplace_back(effect); }
    /// The parent of the spells' effects: the registry's particle holder, else the scene's root.
    static SceneObject& EffectHolder();
    static void PlaySound(const std::string& name);

private:
    int EnergyBalance() const;
    int GemBalance() const;
    void SetButtonInteractable(bool interactable);
    void NoTarget();

    bool _isEnergyPrice = true;
    bool _isUsed = false;
    std::vector<Ref<SceneObject>> _effects;
    Tween _moveTween, _fadeTween;
};
