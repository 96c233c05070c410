/*
 * Opens the shop from a tap on the golem until he is bought; a purchase already saved switches the
 * component and its collider off at the start.
 */
#include "combat/GolemCliclable.h"

#include "combat/GolemManager.h"
#include "combat/TowerAttackable.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Prefs.h"
#include "services/Shop.h"

void GolemCliclable::OnStart() {
    if (Prefs::GetInt(GolemManager::IS_GOLEM_ENABLE) == 1) DisableSelf();
}

void GolemCliclable::DisableSelf() {
    if (Collider* collider = _collider.Get()) collider->SetEnabled(false);
    SetEnabled(false);
}

void GolemCliclable::OpenShop() {
    // Checked here too, because a direct call can still reach a disabled component.
    if (!IsEnabled() || Prefs::GetInt(TowerAttackable::CraftLevelKey(0)) == 0) return;
    InstanceCollection* registry = InstanceCollection::Instance;
    Shop* shop = registry ? registry->Shop().Get() : nullptr;
    if (!shop) return;
    if (OpenCloseSelf* window = shop->Object().Find<OpenCloseSelf>()) window->Open();
    shop->OpenTab(kShopTab);
}
