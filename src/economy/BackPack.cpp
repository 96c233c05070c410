/*
 * Keeps the units a carrier holds as a stack of kinds and mirrors them in scene models. BackPack
 * pushes a unit and then has its BackpackResourceHandler switch a model on; unloading takes the
 * last unit, hides a model of its kind and credits the target. Wood, stone and iron use lists of
 * models, while food uses the one Basket. The models are optional: without a handler the stack
 * changes in just the same way.
 */
#include "economy/BackPack.h"

#include "economy/CollectableResource.h"
#include "economy/IBuild.h"

namespace {

void Show(const Ref<SceneObject>& model, bool shown) {
    if (SceneObject* object = model) object->SetActive(shown);
}

}  // namespace

void Basket::OnCreate() {
    if (!_meshRenderer) _meshRenderer = &Object();
}

void Basket::ActivateFood(TypeFood foodType) {
    Show(_meshRenderer, true);
    switch (foodType) {
        case TypeFood::Apple: Show(_apples, true); break;
        case TypeFood::Fish: Show(_fishes, true); break;
        case TypeFood::Farm: Show(_farm, true); break;
    }
}

void Basket::DeactivateFoos() {
    Show(_meshRenderer, false);
    Show(_apples, false);
    Show(_fishes, false);
    Show(_farm, false);
}

std::vector<Ref<SceneObject>>* BackpackResourceHandler::Models(ResourceType type) {
    switch (type) {
        case ResourceType::Tree: return &_tree;
        case ResourceType::Stone: return &_stone;
        case ResourceType::Iron: return &_iron;
        case ResourceType::Food:
        case ResourceType::None: break;
    }
    // Food has no list of models, so a caller that gets null here shows or hides nothing; food is
    // drawn by the basket.
    return nullptr;
}

void BackpackResourceHandler::ShowResource(ResourceType type) {
    if (auto* models = Models(type)) {
        for (const Ref<SceneObject>& model : *models) {
            // The first hidden model stands for the new unit. Once all are on, further units stay
            // invisible: with 3 wood models, 5 units of wood show 3.
            if (model && !model->IsActiveSelf()) {
                model->SetActive(true);
                return;
            }
        }
    }
}

void BackpackResourceHandler::ShowResource(const CollectableResource& resource) {
    const auto* food = dynamic_cast<const Food*>(&resource);
    // A resource that is not a Food fails the cast and leaves the basket as it is, though the pack
    // still counts its units.
    if (Basket* basket = _basket; basket && food) basket->ActivateFood(food->TypeFood());
}

void BackpackResourceHandler::HideResource(ResourceType type) {
    if (type == ResourceType::Food) {
        if (Basket* basket = _basket) basket->DeactivateFoos();
        return;
    }
    if (auto* models = Models(type)) {
        for (const Ref<SceneObject>& model : *models) {
            if (model && model->IsActiveSelf()) {
                model->SetActive(false);
                return;
            }
        }
    }
}

void BackpackResourceHandler::Init() {
    if (SceneObject* parent = _resourceParent) Object().SetParent(*parent, false);
}

BackPack::BackPack(BackpackResourceHandler* handler) : _resourceHandler(handler) {
    if (handler) handler->Init();
}

void BackPack::AddResource(ResourceType type, int count) {
    for (int i = 0; i < count; ++i) {
        _collectedResource.push_back(type);
        if (BackpackResourceHandler* handler = _resourceHandler) handler->ShowResource(type);
    }
}

void BackPack::AddResource(const CollectableResource& resource, int count) {
    for (int i = 0; i < count; ++i) {
        _collectedResource.push_back(resource.Type());
        if (BackpackResourceHandler* handler = _resourceHandler) handler->ShowResource(resource);
    }
}

void BackPack::UnloadResource(IBuild* target) {
    if (_collectedResource.empty()) return;
    const ResourceType type = _collectedResource.back();
    if (BackpackResourceHandler* handler = _resourceHandler) handler->HideResource(type);
    // The unit leaves the pack before the target is told, so code that runs inside AddAmount
    // already sees the lowered count.
    _collectedResource.pop_back();
    if (target) target->AddAmount(1, type);
}
