/*
 * Links the container's change event to the four counter views. Init subscribes and then fills in
 * the icons and zeros; from then on each event rewrites the text of the matching counter.
 */
#include "joystick_scene/ResourcesCounter.h"

#include "economy/ResourcePresenter.h"
#include "joystick_scene/ResourceContainer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

void ResourcesCounter::Init(ResourceContainer& container) {
    AddSubscription(container);
    InitCounters();
}

void ResourcesCounter::AddSubscription(ResourceContainer& container) {
    container.OnAmountChanged.Add(this, &ResourcesCounter::OnAmountChanged);
}

void ResourcesCounter::InitCounters() {
    const auto init = [](ResourceStorageView& counter, const std::string& icon) {
        // The zero is written without asking the container, so the screen agrees with it only if
        // nothing was gathered before Init.
        counter._quantity->SetText("0");
        counter._icon->_emoji = icon;
    };
    init(*_treeCounter, _treeIcon);
    init(*_stoneCounter, _stoneIcon);
    init(*_foodCounter, _foodIcon);
    init(*_ironCounter, _ironIcon);
}

ResourceStorageView* ResourcesCounter::CounterOf(ResourceType type) const {
    switch (type) {
        case ResourceType::Tree: return _treeCounter;
        case ResourceType::Stone: return _stoneCounter;
        case ResourceType::Food: return _foodCounter;
        case ResourceType::Iron: return _ironCounter;
        default: return nullptr;
    }
}

void ResourcesCounter::OnAmountChanged(ResourceType type, int count) {
    // The count is already the new total, so it replaces the text and is not added to it. A type
    // without a counter is passed over.
    if (ResourceStorageView* counter = CounterOf(type)) counter->_quantity->SetText(std::to_string(count));
}
