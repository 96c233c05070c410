#include "characters/SpawnPortal.h"

#include "characters/Character.h"
#include "platform/render/ParticleEffect.h"

Vec3 SpawnPortal::DefaultSpawnPoint() const { return _defaultSpawnPoint->Position(); }
Vec3 SpawnPortal::ShopSpawnPoint() const { return _shopSpawnPoint->Position(); }
Vec3 SpawnPortal::DefaultLookPoint() const { return _defaultPortal->Position(); }
Vec3 SpawnPortal::ShopLookPoint() const { return _shopPortal->Position(); }
void SpawnPortal::Activate(int, bool) {}
void SpawnPortal::Deactivate(bool) {}
void SpawnPortal::GetLookPointDelta(Character&) {}
bool SpawnPortal::IsOpen(bool) const { return false; }
