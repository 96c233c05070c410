/*
 * Sells a spell for energy first and for gems after that, and keeps the button's price and state
 * in step with both balances. `_isEnergyPrice` stays true until an energy purchase and comes back
 * with `ResetPrice`; while it is true but energy is short, the gem price stands in. The wallet's
 * change events call `SetEnergyPrice` and `SetGemPrice`, and each of these ignores a call when the
 * other price applies. Derived spells also get their effect copies, sounds and the show animation
 * from here.
 */
#include "combat/SpellButton.h"

#include "combat/SpellButtonsContainer.h"
#include "combat/SpellPrice.h"
#include "economy/EnergyCounter.h"
#include "economy/Wallet.h"
#include "frame/AllAnalytics.h"
#include "frame/AudioManager.h"
#include "frame/InstanceCollection.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/UiRect.h"

namespace {

// Null without a registry or a wallet; the callers then count zero gems, refuse a gem purchase and
// skip the subscriptions.
Wallet* TheWallet() {
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    return registry ? registry->Wallet().Get() : nullptr;
}

}  // namespace

int SpellButton::EnergyBalance() const { return _energyContainer ? _energyContainer->Amount() : 0; }

int SpellButton::GemBalance() const {
    Wallet* wallet = TheWallet();
    return wallet ? wallet->GetAmount(TypeCurrency::Gems) : 0;
}

bool SpellButton::IsInteractable() const { return _button && _button->IsInteractable(); }

void SpellButton::SetButtonInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

void SpellButton::NoTarget() {
    if (SpellButtonsContainer* panel = Panel()) panel->OnNoTarget.Raise();
}

// With `isCheck` it only tells whether a purchase would go through and spends nothing. `spellType`
// is used for analytics alone.
bool SpellButton::TryToBuy(bool isCheck, const std::string& spellType) {
    if (_singleUse && _isUsed) return false;
    if (_isEnergyPrice && EnergyBalance() >= _energyPrice) {
        if (isCheck) return true;
        _energyContainer->Subtract(_energyPrice);
        // Has to fall before the refresh below. With 25 energy and a price of 10, 15 are left, and
        // `SetGemPrice` would return at once if energy still counted as the price.
        _isEnergyPrice = false;
        if (AllAnalytics::instance) AllAnalytics::instance->CastSpell(spellType, _energyPrice);
        SetGemPrice(GemBalance());
        return true;
    }
    Wallet* wallet = TheWallet();
    if (!wallet || wallet->GetAmount(TypeCurrency::Gems) < _gemPrice) return false;
    if (isCheck) return true;
    // The payment can still be refused; then nothing is recorded and the spell is not sold.
    if (!wallet->SubtractAmount(TypeCurrency::Gems, _gemPrice)) return false;
    if (AllAnalytics::instance) AllAnalytics::instance->CastSpell(spellType, _gemPrice);
    SetGemPrice(GemBalance());
    return true;
}

// The flag is set for every spell but only counts for a single-use one, which stays locked until
// the button is enabled again.
void SpellButton::SetUsed() {
    _isUsed = true;
    if (_singleUse) SetButtonInteractable(false);
}

void SpellButton::ResetPrice() {
    _isEnergyPrice = true;
    if (EnergyBalance() < _energyPrice) {
        SetGemPrice(GemBalance());
    } else {
        SetEnergyPrice(EnergyBalance());
    }
}

// `amount` is only shown; the choice rests on `EnergyBalance`. Falling back to `SetGemPrice`
// cannot loop, as that method never calls back.
void SpellButton::SetEnergyPrice(int amount) {
    if (!_isEnergyPrice || (_singleUse && _isUsed)) return;
    if (EnergyBalance() < _energyPrice) {
        SetGemPrice(GemBalance());
        return;
    }
    SetButtonInteractable(true);
    if (_spellPrice) {
        _spellPrice->SetEnergyIcon();
        _spellPrice->SetPrice(_energyPrice, amount);
    }
}

// Here `amount` decides: at a price of 5, four gems lock the button and five unlock it.
void SpellButton::SetGemPrice(int amount) {
    if ((_isEnergyPrice && EnergyBalance() >= _energyPrice) || (_singleUse && _isUsed)) return;
    SetButtonInteractable(amount >= _gemPrice);
    if (_spellPrice) {
        _spellPrice->SetGemIcon();
        _spellPrice->SetPrice(_gemPrice, amount);
    }
}

void SpellButton::Init(SpellButtonsContainer& container, float showSpeed) {
    ButtonsContainer = container;
    _showSpeed = showSpeed;
}

void SpellButton::OnEnable() {
    if (_singleUse) {
        // Cleared before the price is refreshed below, because both price setters return early for
        // a used single-use spell.
        _isUsed = false;
        if (_button) {
            _button->SetEnabled(true);
            _button->SetInteractable(true);
        }
    }
    if (!_energyContainer && InstanceCollection::Instance)
        _energyContainer = InstanceCollection::Instance->EnergyCounter();
    if (Wallet* wallet = TheWallet()) {
        wallet->OnGemsAmountChanged.Add(this, &SpellButton::SetGemPrice);
        wallet->OnEnergyAmountChanged.Add(this, &SpellButton::SetEnergyPrice);
    }
    // Unlike `ResetPrice` this leaves `_isEnergyPrice` alone, so a button hidden after an energy
    // purchase comes back with its gem price.
    if (_isEnergyPrice && EnergyBalance() >= _energyPrice) {
        SetEnergyPrice(EnergyBalance());
    } else {
        SetGemPrice(GemBalance());
    }
}

void SpellButton::OnDisable() {
    _moveTween.Kill();
    _fadeTween.Kill();
    if (Wallet* wallet = TheWallet()) {
        wallet->OnGemsAmountChanged.Remove(this, &SpellButton::SetGemPrice);
        wallet->OnEnergyAmountChanged.Remove(this, &SpellButton::SetEnergyPrice);
    }
}

// Effect copies sit under `EffectHolder` rather than under the button, so they would not go with
// it.
void SpellButton::OnDestroy() {
    for (const Ref<SceneObject>& effect : _effects) {
        if (effect) effect->Destroy();
    }
    _effects.clear();
}

void SpellButton::ResetShowAnimation(float y) {
    // A tween still running would overwrite the position and alpha set here.
    _moveTween.Kill();
    _fadeTween.Kill();
    if (UiRect* rect = Object().Find<UiRect>()) rect->SetPosition({rect->AnchoredPosition().x, y});
    if (_canvasGroup) _canvasGroup->_alpha = 0;
}

void SpellButton::PlayShowAnimation(Vec2 position, Ease ease) {
    _moveTween.Kill();
    _fadeTween.Kill();
    UiRect* rect = Object().Find<UiRect>();
    if (rect) {
        const Vec2 from = rect->AnchoredPosition();
        // Moves in a straight line from where the button is now: from y -200 to 0, a value of 0.25
        // gives -150. The lambda holds a bare pointer to the rect, and `OnDisable` kills the
        // tween.
        _moveTween = Tweens::Value(Object(), 0, 1, _showSpeed, [rect, from, position](float t) {
                         rect->SetPosition(from + (position - from) * t);
                     }).SetEase(ease);
    }
    if (_canvasGroup) {
        Group* group = _canvasGroup.Get();
        _fadeTween =
            Tweens::Value(Object(), 0, 1, _showSpeed, [group](float alpha) { group->_alpha = alpha; }).SetEase(ease);
    }
}

SceneObject& SpellButton::EffectHolder() {
    InstanceCollection* registry = InstanceCollection::Instance.Get();
    SceneObject* holder = registry ? registry->ParticleHandler().Get() : nullptr;
    return holder ? *holder : Scenes::Root();
}

// Brings the pool up to `count` entries and never shrinks it: two entries and a count of 5 add
// three, a count of 1 adds none. Without a template empty entries are added, so indices below
// `count` stay valid, but callers must expect null effects.
void SpellButton::GrowPool(std::vector<Ref<ParticleEffect>>& pool, const Template<ParticleEffect>& source,
                           std::size_t count) {
    // A copy that went with its holder is made again in its place.
    const auto make = [&]() -> Ref<ParticleEffect> {
        if (!source) return {};
        ParticleEffect& particle = Instantiate(source, EffectHolder());
        KeepEffect(particle.Object());
        return particle;
    };
    for (Ref<ParticleEffect>& particle : pool) {
        if (!particle) particle = make();
    }
    while (pool.size() < count) pool.push_back(make());
}

void SpellButton::PlaySound(const std::string& name) {
    if (AudioManager::instance) AudioManager::instance->Play(name);
}
