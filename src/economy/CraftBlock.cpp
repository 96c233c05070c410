#include "economy/CraftBlock.h"

#include "platform/scene/SceneObject.h"

void CraftBlock::ClearOldPrice() {
    SceneObject* container = PriceBlock.Get();
    if (!container) return;
    for (const auto& label : container->Children()) label->Destroy();
}
