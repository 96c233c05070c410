/*
 * Mirrors the food storage's amount in a text while the component is enabled. Enabling subscribes
 * and also writes the amount at once, since the event only brings later changes.
 */
#include "services/ShopBalance.h"

#include <string>

#include "economy/ResourceStorage.h"
#include "economy/ResourceType.h"
#include "economy/ResourcesInstance.h"
#include "frame/IconBurst.h"
#include "platform/ui/Text.h"

void ShopBalance::OnEnable() {
    // A storage set by the scene is kept. One found here is remembered, so OnDisable unsubscribes
    // from the same storage.
    if (!food) {
        if (ResourcesInstance* storages = ResourcesInstance::Instance.Get()) {
            food = storages->GetConcreteStorage(ResourceType::Food);
        }
    }
    if (ResourceStorage* storage = food.Get()) {
        storage->ResourceChanged.Add(this, &ShopBalance::BalanceUpdate);
        BalanceUpdate(*storage);
    }
}

void ShopBalance::OnDisable() {
    if (ResourceStorage* storage = food.Get()) storage->ResourceChanged.Remove(this, &ShopBalance::BalanceUpdate);
}

void ShopBalance::BalanceUpdate(ResourceStorage& storage) {
    if (Text* text = _txtBalance.Get()) text->SetText(std::to_string(storage.CurrentAmount()));
}

void ShopBalance::FeedVFX() {
    if (IconBurst* burst = _particle.Get()) burst->Show();
}
