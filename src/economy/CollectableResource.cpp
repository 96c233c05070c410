/*
 * Tracks a node's stock in three numbers: the maximum, what is left now, and what is left once the
 * reserved trips are served. OnCreate must save the scene's quantity before GenerateQuantity
 * overwrites the maximum with the multiplied one. A stroke lowers the current quantity, tells the
 * listeners, then lets UpdateModels pick a look by comparing it with the maximum. Shaken nodes add
 * a rotation tween on top, which Shake restarts at each call.
 */
#include "economy/CollectableResource.h"

#include <string>

#include "frame/EventManager.h"
#include "frame/FadingObject.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"

float CollectableResource::GatheringMultiplier(ResourceType type) {
    std::string key = kGatheringMultiplierKey;
    // The key constant has to keep its "{0}": without it find returns npos and replace throws
    // std::out_of_range.
    key.replace(key.find("{0}"), 3, ResourceTypeName(type));
    return Prefs::GetFloat(key, 1.f);
}

void CollectableResource::OnCreate() {
    _sceneMaxQuantity = _maxQuantity;
    GenerateQuantity();
}

void CollectableResource::GenerateQuantity() {
    if (!_isAirDrop) {
        // A scene quantity of 10 with a multiplier of 1.5 gives 15, and 15 again at the next
        // regrowth. Air drops skip this and keep the amount they were given.
        _maxQuantity = RoundToInt(GatheringMultiplier(_type) * static_cast<float>(_sceneMaxQuantity));
    }
    _currentQuantity = _futureAmount = _maxQuantity;
}

int CollectableResource::CollectToBackPack(int count) {
    if (_currentQuantity == 0) return 0;
    // The future amount stays as it is, since the carrier's reservation already took this count
    // off.
    _currentQuantity -= count;
    AmountChanged.Raise(_currentQuantity, _type);
    if (EventManager* bus = EventManager::Instance) bus->ResourceCollected(_type, count);
    UpdateModels();
    if (_currentQuantity <= 0) {
        UpdateModels();
        _isEmpty.Raise();
    }
    return count;
}

void CollectableResource::RestoreResources() {
    // From the scene's quantity, so that a multiplier above 1 does not grow the node anew at every regrowth.
    GenerateQuantity();
    UpdateModels();
}

void CollectableResource::InitAsResAirdrop(int amount, ResourceType /*type*/) {
    _isAirDrop = true;
    _maxQuantity = _currentQuantity = _futureAmount = amount;
}

void CollectableResource::AddRes(int amount) {
    _currentQuantity += amount;
    _futureAmount += amount;
    // A pile of 20 with 5 left that gains 10 becomes 15 of 15, so it compares as full again.
    _maxQuantity = _currentQuantity;
}

bool CollectableResource::DisableObject() {
    UpdateModels();
    _isEmpty.Raise();
    return true;
}

void CollectableResource::OnTriggerEnter(Collider& other) {
    if (other.Object().Find<FadingObject>()) _onDarkTerritory = false;
}

void CollectableResource::UpdateModels() {
    if (_3dModelRes.empty()) return;
    const std::size_t last = _3dModelRes.size() - 1;
    auto show = [this](std::size_t index, bool shown) {
        if (SceneObject* model = _3dModelRes[index]) model->SetActive(shown);
    };
    if (_currentQuantity == _maxQuantity) {
        for (std::size_t i = 0; i <= last; ++i) show(i, i == 0);
    } else if (_maxQuantity >= 3 && _currentQuantity > 0 && _currentQuantity < _maxQuantity) {
        // Nodes with a maximum below 3 never get here and keep the full look until empty. Index 0
        // is hidden first because with a single model the last index is also 0 and must end up
        // shown.
        show(0, false);
        if (last >= 1) show(1, true);
        show(last, true);
    } else if (_currentQuantity <= 0) {
        for (std::size_t i = 0; i < last; ++i) show(i, false);
        show(last, true);
    }
}

void ShakenResource::OnStart() {
    if (SceneObject* model = _model) _startRotation = model->LocalRotation();
}

void ShakenResource::OnDisable() { _shakeTween.Kill(); }

void ShakenResource::Shake() {
    SceneObject* model = _model;
    if (!model) return;
    // Back to rest first, so that quick strokes do not add up to a lasting tilt.
    model->SetLocalRotation(_startRotation);
    _shakeTween.Kill();
    // The callback holds the model and the rotation instead of this component, and tests the model
    // again when it runs.
    Ref<SceneObject> shaken = model;
    const Quat rest = _startRotation;
    _shakeTween = Tweens::ShakeRotation(*model, Vec3{_strength}, _duration, _vibro).OnComplete([shaken, rest] {
        if (SceneObject* object = shaken) object->SetLocalRotation(rest);
    });
}

void Tree::OnStart() {
    _type = ResourceType::Tree;
    ShakenResource::OnStart();
}

Stone::Stone() {
    _strength = 5;
    _randomness = 10;
}

void Stone::OnStart() {
    _type = ResourceType::Stone;
    ShakenResource::OnStart();
}
