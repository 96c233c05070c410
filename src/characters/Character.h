#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/Fighter.h"
#include "characters/StateKind.h"
#include "characters/StateSwitcher.h"
#include "platform/scene/Template.h"
#include "platform/timing/Tween.h"

class AbilitiesParticles;
class BackPack;
class BackpackResourceHandler;
class BaseState;
class CharacterAnimator;
class CharacterClickable;
class CharacterEffect;
class CharacterMover;
class CharacterPool;
class CharactersContainer;
class CharacterStats;
class CollectableResource;
class DialogueUI;
class EventBaseState;
class EventContainer;
class FightDetectionCollider;
class FPSCounter;
class HandToolsHandler;
class IBuild;
class IdlePlace;
class InteractiveEventsContainer;
class OpenCloseSelf;
class ParticleEffect;
class ResourceStorage;
class SavingCharacterHandler;
class UnitActionHolder;
class UpgradePanelPhrases;
enum class EmotionType : int;
enum class InteractiveEvent : int;
enum class ParamCharForUpdgrade : int;

/// The coarse state that the task dispatcher and the roster read.
enum class CharacterState : int {
    Idle = 0,               // free for a task
    NotIdle = 1,            // busy
    OnPortal = 2,           // arriving, leaving or otherwise out of play
    Imprisoned = 3,         // a captive waiting for rescue
    HealingOnBoneFire = 4,  // healing at the bonfire
};

/// One of the player's colonists: a worker that gathers, carries, unloads and builds, and a fighter that defends
/// itself. Regular, temporary, shop, native and captive characters are all this class, told apart by flags.
///
/// Other code never switches its states: it calls the operations below and the character switches. One object of each
/// state kind is made at every `Init` and reused until the next.
class Character : public Fighter {
public:
    using StateTable = std::map<StateKind, std::unique_ptr<BaseState>>;

    Character();
    ~Character() override;

    // Set on the template.
    std::string Name;    // localisation key of the display name
    std::string Avatar;  // icon name of the portrait
    Ref<BackpackResourceHandler> BackpackView;
    Template<ParticleEffect> BoostedRunParticle;
    Ref<ParticleEffect> HealingParticle;
    Ref<ParticleEffect> PortalParticle;
    Ref<ParticleEffect> UpgradeParticle;
    Ref<CharacterEffect> Effect;
    Ref<AbilitiesParticles> Abilities;
    Ref<CharacterClickable> Clickable;
    Ref<UnitActionHolder> ActionHolder;
    Ref<IdlePlace> Idle;  // found in the scene when the template leaves it empty
    /// A test character: no frame-rate guard, and its landing does nothing.
    bool IsTest = false;

    /// Binds and resets the character for a new life; every call makes fresh states. `pool` may be null.
    void Init(CharacterStats& stats, SceneObject* particleHandler, CharacterPool* pool);
    /// Re-reads the stats and the character's own multipliers.
    void SetData();

    /// Switches to the state of that kind. The coarse state and the idle-action restart go with the switch.
    void ChangeState(StateKind kind, bool exitFromPrevious);
    template <class State>
    void ChangeState(bool exitFromPrevious) {
        ChangeState(KindOf<State>(), exitFromPrevious);
    }

    // Tasks, from the dispatcher and the states.
    virtual void GoCollectResource(int count, CollectableResource& resource, IBuild* building);
    virtual void GoCollectResource(int count, ResourceStorage& storage, IBuild* building);
    virtual void GoUnload(IBuild* unloadingBuilding);
    void WaitForBuild();
    void StartBuilding(IBuild* build);
    void StopBuilding();
    void ContinueBuildingAfterReload(IBuild* building);
    void GoIdle(Vec3 position, Vec3 lookAtPoint);
    void PauseCurrentTask();
    void ContinuePreviousTask();

    void SetLookAtTargetPosition(Vec3 point, bool playAnimation);
    void LookAtTarget();
    void RunToFightTarget(Vec3 point);

    // Animation events of the character's clips.
    void CollectResource();
    void Unload();
    void Step();
    void ShakeResource();

    /// Walks to the bonfire to heal.
    void GoHealing();
    void ApplyHealSpell(ParticleEffect* healParticle);

    // Events and raids.
    void InitEvent(Vec3 targetPosition, SceneObject& waitPoint, EventContainer* eventContainer,
                   InteractiveEvent eventType, SceneObject* savingCharacter,
                   InteractiveEventsContainer* interactiveEventsContainer);
    void PlayEventFinishAnimation();
    void PrepareForRaid(SceneObject& raidIdlePosition);

    // The rise spell.
    void ScaleUp(float scaleMultiplier, int damageMultiplier, int healthMultiplier, float animationSpeed,
                 ParticleEffect* particle);
    void ScaleDown();

    // Captivity and natives.
    void SetImprisoned(bool state, bool playMessage, const std::vector<Ref<SceneObject>>& idlePoints,
                       SavingCharacterHandler* handler);
    void PlayTutorAnimation();
    void GoAborigineIdle(SceneObject& spawnPoint);
    void MoveToStartAboriginePoint(SceneObject& exitPoint);
    void AborigineExit();

    // Arriving and leaving.
    void ExitFromPortal();
    void SetLanded();
    /// The end of a location's opening walk: the first colonist, who has woken the crystal, takes up work.
    void FinishOpening();
    void Land();
    void FinishTaskAndGoAway();
    void FinishTask();
    void GoAway();
    void Disappeared();
    void GoOnFinalPortal(Vec3 portalPosition, CharactersContainer& charactersContainer);

    // Speech, emotions and skills.
    void PlayEmotion(EmotionType type, bool showAnyway);
    void SayNoResourcePhrase(const std::string& phrase, float showDuration);
    void DeactivateNoResourcePhrase();
    std::string GetUpgradePanelPhrase();
    void ActivateFirstZone();
    bool IsAbilityEnable(ParamCharForUpdgrade type) const;
    void PlayAbilityParticle(int id);
    void UpgradeUniqStatsForChar(ParamCharForUpdgrade param, float valueProfit);
    void UpgradeEmoji();
    void ShowUpgradeEmojiandParticle();
    void ShowUpgradeParticleLevelUp();

    // Cheat and test tools.
    void SetTestData(int damage, int health);
    void HitByCheatSpell();

    BaseState* CurrentState() const { return _switcher ? _switcher->CurrentState() : nullptr; }
    BaseState* GetState(StateKind kind) const;
    template <class State>
    State* StateOf() const {
        return static_cast<State*>(GetState(KindOf<State>()));
    }

    CharacterMover& Mover() const { return *_mover; }
    CharacterAnimator& Animator() const { return *_animator; }
    BackPack& Backpack() const { return *_backPack; }
    CharacterStats& Stats() const { return *_stats; }
    DialogueUI* Dialogue() const { return _dialogue.Get(); }
    FightDetectionCollider* DetectionCollider() const { return _fightDetectionCollider.Get(); }
    IBuild* CurrentBuilding() const { return _currentBuilding; }
    Vec3 LookAtPoint() const { return _lookAtPoint; }
    bool IsGoingAway() const { return _isGoingAway; }
    bool IsOnLeavePortal() const { return _isOnLeavePortal; }
    bool IsRised() const { return _isRised; }
    bool IsBoosted() const { return _isBoosted; }
    bool IsShowNoResourcePhrase() const { return _isShowNoResourcePhrase; }
    /// Below full health.
    bool EnableToHealSpell() const { return CurrentHealth < DefaultHealth; }
    EventBaseState* PreviousEventState() const { return _previousEventState; }
    BaseState* PreviousState() const { return _previousState; }

    CharacterState State = CharacterState::Idle;
    bool IsTemporary = false;
    bool IsFirst = false;
    bool IsShop = false;
    bool IsAborigine = false;
    float MoveSpeed = 1;

    Event<IBuild*> OnWaitForBuilding;
    Event<IBuild*, CharacterMover*> OnStartBuilding;
    Event<> OnStopBuilding;
    /// 1 running, 0.5 walking.
    Event<float> OnStartMove;
    Event<> OnStopMove;
    /// With a hand tool, from a storage, the resource type, fishing.
    Event<bool, bool, int, bool> OnStartCollecting;
    Event<> OnStartFight;
    Event<> OnStopFight;
    Event<> OnPutToStorage;
    Event<> OnReached;
    Event<> OnStep;
    Event<int, CollectableResource*, IBuild*> OnInitTaskFromMap;
    Event<int, ResourceStorage*, IBuild*> OnInitTaskFromStorage;
    Event<> OnCollecting;
    Event<> OnUnloaded;
    Event<Character*> OnRelease;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Takes a fresh state table and starts in the state of kind `initial`, which the table must hold.
    void SetStates(StateTable states, StateKind initial);

private:
    /// Forgets the remembered task for good; it lets go of what it held (a trip's reservation, say).
    void DropPreviousState();
    template <class State>
    bool IsIn() const;
    bool IsInEventState() const;
    /// The resume step; the leave-the-fight steps of events and raids run it without joining a raid.
    void ResumePreviousTask(bool mayJoinRaid);
    /// For an event or a raid that takes a fighting character: the fight ends and what it interrupted is remembered.
    void LeaveFight();
    /// For an event or a raid that takes a character walking off from an explorer outing: the outing ends first.
    void EndOutingOnItsWayBack();
    /// Forgets a remembered build state, so that a finished site is never resumed.
    void ForgetRememberedBuild();
    void ForgetRememberedStates();
    void ShowSummonSign(bool shown);
    void Say(const std::string& text, float seconds);
    void CheckPosition();
    void GuardLowFrameRate();
    void Unsubscribe();
    CharactersContainer* Roster() const;

    StateTable _states;
    std::optional<StateSwitcher> _switcher;

    Ref<CharacterMover> _mover;
    Ref<CharacterAnimator> _animator;
    Ref<FPSCounter> _fpsCounter;
    Ref<HandToolsHandler> _handTools;
    Ref<DialogueUI> _dialogue;
    Ref<FightDetectionCollider> _fightDetectionCollider;
    std::unique_ptr<BackPack> _backPack;
    Ref<CharacterStats> _stats;
    IBuild* _currentBuilding = nullptr;
    Ref<SceneObject> _aborigineExitPoint;
    Vec3 _lookAtPoint{};
    Tween _lookAtTween;
    BaseState* _previousState = nullptr;
    EventBaseState* _previousEventState = nullptr;
    Vec3 _startScale{1, 1, 1};
    bool _isGoingAway = false;
    bool _isOnLeavePortal = false;
    bool _isBoosted = false;
    bool _isRised = false;
    bool _isFinishColliderRised = false;
    bool _isShowNoResourcePhrase = false;
    Tween _eventFinishTimer;
    Tween _aborigineExitTimer;
    Tween _noResourcePhraseTimer;
    Tween _positionCheck;
    Ref<CharacterPool> _releasePool;         // the pool bound to `OnRelease`
    Ref<CharactersContainer> _phraseRoster;  // listened to while a no-resource phrase may show
    Ref<UpgradePanelPhrases> _upgradePanelPhrases;
    Ref<OpenCloseSelf> _upgradeWindow;  // listened to until the upgrade emoji shows
    int _riseDamageMultiplier = 1;      // of the running rise spell
    int _riseHealthMultiplier = 1;
    bool _listensToClips = false;
};
