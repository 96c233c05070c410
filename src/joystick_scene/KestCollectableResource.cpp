/*
 * Keeps the stock of a resource node and fits its models to what is left. Strokes come in through
 * SubtractAmount, which lowers the stock, reports the units to the container and lets
 * OnAmountChanged choose the model. _currentModelSize means the number of models still shown for
 * food, and the stage from 3 down to 1 for a node with three models.
 */
#include "joystick_scene/KestCollectableResource.h"

#include <algorithm>

#include "joystick_scene/ResourceContainer.h"
#include "joystick_scene/ResourceShaker.h"

namespace {
// The stages of a tree, stone or iron node: its three models from full to empty.
constexpr int kFullStage = 3;
constexpr int kHalfStage = 2;
constexpr int kEmptyStage = 1;
}  // namespace

void KestCollectableResource::Init(ResourceContainer& container) { _resourceContainer = container; }

void KestCollectableResource::OnStart() {
    // The rest pose is kept at the start, and Shake hands it to the shaker with every stroke.
    if (SceneObject* models = _modelContainer) _startRotation = models->LocalRotation();
    InitModelSize();
    _currentAmount = _amount;
}

void KestCollectableResource::Show(int model, bool shown) {
    if (model < 0 || model >= static_cast<int>(_models.size())) return;
    if (SceneObject* object = _models[static_cast<std::size_t>(model)]) object->SetActive(shown);
}

void KestCollectableResource::InitModelSize() {
    const int models = static_cast<int>(_models.size());
    if (_type == ResourceType::Food && _amount < models) {
        // With 5 models and 3 units, models 4 and 3 are hidden and the size becomes 3.
        for (int i = models - 1; i >= _amount; --i) Show(i, false);
        _currentModelSize = _amount;
    } else {
        _currentModelSize = models;
    }
}

void KestCollectableResource::SubtractAmount(int count) {
    // Asking for 3 units with 2 left takes 2, and a negative count takes none; the container hears
    // the number taken, not the number asked for.
    const int taken = std::clamp(count, 0, _currentAmount);
    _currentAmount -= taken;
    if (_currentAmount <= 0) _enableToCollect = false;
    if (ResourceContainer* container = _resourceContainer) container->ChangeAmount(_type, taken);
    OnAmountChanged();
}

void KestCollectableResource::OnAmountChanged() {
    if (_type == ResourceType::Food) {
        // With 7 units on 5 models nothing is hidden until 4 units are left.
        if (_currentAmount < _currentModelSize) SetModelSize(_currentModelSize - 1, true);
        return;
    }
    if (_models.size() != kFullStage) return;
    // The half is a whole-number division: a node of 5 units changes to its half model when 2 are
    // left.
    if (_currentModelSize == kFullStage && _currentAmount > 0 && _currentAmount <= _amount / 2) {
        SetModelSize(kHalfStage, false);
    } else if (_currentModelSize == kHalfStage && _currentAmount <= 0) {
        SetModelSize(kEmptyStage, false);
    }
}

void KestCollectableResource::SetModelSize(int sizeID, bool isFood) {
    const int before = _currentModelSize;
    _currentModelSize = sizeID;
    if (isFood) {
        Show(before - 1, false);
        return;
    }
    // Stage 2 shows model 1, stage 1 model 2: the model of a stage is three less it.
    Show(kFullStage - sizeID, true);
    // Going from stage 3 to stage 2 shows model 1 and then hides model 0.
    Show(kFullStage - before, false);
}

void KestCollectableResource::Shake() {
    if (ResourceShaker* shaker = _resourceShaker) shaker->Shake(_modelContainer, _startRotation);
}
