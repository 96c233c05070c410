#include "characters/Character.h"

#include <stdexcept>

#include "characters/BaseState.h"
#include "economy/BackPack.h"

Character::Character() = default;
Character::~Character() = default;

BaseState* Character::GetState(StateKind kind) const {
    const auto found = _states.find(kind);
    return found == _states.end() ? nullptr : found->second.get();
}

void Character::SetStates(StateTable states, StateKind initial) {
    _switcher.reset();
    _states = std::move(states);
    _switcher.emplace(GetState(initial), this);
}

void Character::ChangeState(StateKind kind, bool exitFromPrevious) {
    BaseState* state = GetState(kind);
    if (!state || !_switcher) throw std::logic_error(Object().Path() + " has no state of the kind asked for");
    _switcher->ChangeState(*state, exitFromPrevious);
}

void Character::Init(CharacterStats&, SceneObject*, CharacterPool*) {}
void Character::SetData() {}
void Character::GoCollectResource(int, CollectableResource&, IBuild*) {}
void Character::GoCollectResource(int, ResourceStorage&, IBuild*) {}
void Character::GoUnload(IBuild*) {}
void Character::WaitForBuild() {}
void Character::StartBuilding(IBuild*) {}
void Character::StopBuilding() {}
void Character::ContinueBuildingAfterReload(IBuild*) {}
void Character::GoIdle(Vec3, Vec3) {}
void Character::PauseCurrentTask() {}
void Character::ContinuePreviousTask() {}
void Character::SetLookAtTargetPosition(Vec3, bool) {}
void Character::LookAtTarget() {}
void Character::RunToFightTarget(Vec3) {}
void Character::CollectResource() {}
void Character::Unload() {}
void Character::Step() {}
void Character::ShakeResource() {}
void Character::GoHealing() {}
void Character::ApplyHealSpell(ParticleEffect*) {}
void Character::InitEvent(Vec3, SceneObject&, EventContainer*, InteractiveEvent, SceneObject*,
                          InteractiveEventsContainer*) {}
void Character::PlayEventFinishAnimation() {}
void Character::PrepareForRaid(SceneObject&) {}
void Character::ScaleUp(float, int, int, float, ParticleEffect*) {}
void Character::ScaleDown() {}
void Character::SetImprisoned(bool, bool, const std::vector<Ref<SceneObject>>&, SavingCharacterHandler*) {}
void Character::PlayTutorAnimation() {}
void Character::GoAborigineIdle(SceneObject&) {}
void Character::MoveToStartAboriginePoint(SceneObject&) {}
void Character::AborigineExit() {}
void Character::ExitFromPortal() {}
void Character::SetLanded() {}
void Character::Land() {}
void Character::FinishTaskAndGoAway() {}
void Character::FinishTask() {}
void Character::GoAway() {}
void Character::Disappeared() {}
void Character::GoOnFinalPortal(Vec3, CharactersContainer&) {}
void Character::PlayEmotion(EmotionType, bool) {}
void Character::SayNoResourcePhrase(const std::string&, float) {}
void Character::DeactivateNoResourcePhrase() {}
std::string Character::GetUpgradePanelPhrase() { return {}; }
void Character::ActivateFirstZone() {}
bool Character::IsAbilityEnable(ParamCharForUpdgrade) const { return false; }
void Character::PlayAbilityParticle(int) {}
void Character::UpgradeUniqStatsForChar(ParamCharForUpdgrade, float) {}
void Character::UpgradeEmoji() {}
void Character::ShowUpgradeEmojiandParticle() {}
void Character::ShowUpgradeParticleLevelUp() {}
void Character::SetTestData(int, int) {}
void Character::HitByCheatSpell() {}

void Character::OnCreate() { Fighter::OnCreate(); }
void Character::OnStart() {}
void Character::OnUpdate() {}
void Character::OnDisable() { Fighter::OnDisable(); }
void Character::OnTriggerStay(Collider&) {}
void Character::OnTriggerExit(Collider&) {}
