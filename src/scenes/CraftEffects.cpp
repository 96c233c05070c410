/*
 * Copies one section of map data into the fields of a new component, links that component to two
 * objects the caller already has, and enters it in the registry last, once those fields are set.
 */
#include "scenes/CraftEffects.h"

#include "economy/CraftEffect.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Content.h"
#include "platform/scene/SceneObject.h"

namespace {
// A storage craft must add room for at least a few trips of a full backpack.
constexpr int kLeastStorageStep = 8;
}  // namespace

CraftEffect& PutCraftEffects(SceneObject& root, const Data& values, InstanceCollection& registry,
                             FadingManager& territory, OpenCloseSelf& portalWindow) {
    // A new setting needs its key in this list as well as a read below.
    values.AllowOnly({"storageStep", "amountStepPerToolLevel", "territoryStep", "boostButtonAfterCrafts",
                      "discountPerWorkbenchLevel"});
    CraftEffect& effect = root.AddChild("craft effects").Add<CraftEffect>();
    effect._plusStoragePlace = values["storageStep"].Int();
    // Steps of 7 or less, zero and negatives included, fail here, and 8 passes. The message spells
    // the limit out, so change it together with `kLeastStorageStep`.
    if (effect._plusStoragePlace < kLeastStorageStep) values.Fail("the storage step must be at least 8");
    effect._multiResFromToos = values["amountStepPerToolLevel"].Float();
    effect._multiTerritoryBuilding = values["territoryStep"].Float();
    effect._showBoostBtnAfterCraftNmb = values["boostButtonAfterCrafts"].Int();
    const Data& discounts = values["discountPerWorkbenchLevel"];
    // The nested section has its own key list, apart from the outer one.
    discounts.AllowOnly({"building", "tools", "equipment"});
    effect._discountBuildingPrice = discounts["building"].Float();
    effect._discountToolsPrice = discounts["tools"].Float();
    effect._discountEquipmentPrice = discounts["equipment"].Float();
    effect._fadingManager = &territory;
    effect._openClosePortalEndGameWindow = &portalWindow;
    // The registry has a single slot for this, so a second call would replace the first call's
    // entry.
    registry._craftEffect = &effect;
    return effect;
}
