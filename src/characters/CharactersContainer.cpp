/*
 * Holds the roster of characters and moves them as a group through arrivals, raids, the final
 * portal and idle chatter. OnEnable finds the portal and the stats and prepares the pools; OnStart
 * then fills the roster from the saved counts. Characters join the main list when spawned, adopted
 * or activated, and temporary ones stand in a second list as well. Queries walk the main list
 * through filters. Arrivals by portal, the final run and the chatter continue in delayed
 * callbacks, which rely on the counters and indices kept here.
 */
#include "characters/CharactersContainer.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterEmotions.h"
#include "characters/CharacterPool.h"
#include "characters/CharacterStats.h"
#include "characters/Foreman.h"
#include "characters/HealOnBonfireState.h"
#include "characters/SpawnPortal.h"
#include "combat/FightDetectionCollider.h"
#include "combat/Golem.h"
#include "combat/GolemManager.h"
#include "combat/SpellAction.h"
#include "combat/SpellButtonsContainer.h"
#include "economy/CollectableResource.h"
#include "economy/ForesterWarehouseManager.h"
#include "economy/Lumberjack.h"
#include "events/InteractiveEvent.h"
#include "frame/CanvasUIScreens.h"
#include "frame/EventManager.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"

namespace {

constexpr const char* kParticleHandlerName = "ParticleHandler";
constexpr const char* kStartAnimationParameter = "PlayStartAnimation";
constexpr const char* kNoResourcePhraseKey = "Phrases/nores_{0}";
constexpr float kPortalExitDelay = 1;      // seconds from a portal spawn to the arrival
constexpr float kFinalPortalDelay = 0.5f;  // seconds from the order to the run
constexpr float kRaidRadiusFactor = 2;     // the raid start doubles the detection radius

InstanceCollection* Registry() { return InstanceCollection::Instance.Get(); }

void RaiseCountChanged() {
    if (EventManager* bus = EventManager::Instance) bus->AmountPlaybableCharactersChanged();
}

/// A whole-number offset from -2 to 1 on x and on z, so that characters placed together do not stand in one spot.
Vec3 ScatterAround(Vec3 position) {
    const int x = Random::IntExclusive(-2, 2);
    const int z = Random::IntExclusive(-2, 2);
    return position + Vec3{static_cast<float>(x), 0, static_cast<float>(z)};
}

// The target's height is replaced by the character's own, so the character turns without tilting
// up or down.
void FaceAtOwnHeight(Character& character, Vec3 point) {
    SceneObject& object = character.Object();
    object.LookAt(Vec3{point.x, object.Position().y, point.z});
}

// The selector filters: plain functions, so that walking a selection allocates nothing.
bool IsIdle(const Character& c) { return c.Object().IsActive() && c.IsEnabled() && c.State == CharacterState::Idle; }
// Both conditions are needed: a character that is going away but has not reached the portal still
// counts as present in the filters that use this.
bool IsLeavingThroughPortal(const Character& c) { return c.IsGoingAway() && c.State == CharacterState::OnPortal; }
bool IsRegular(const Character& c) {
    return c.Object().IsActive() && !c.IsGoingAway() && !c.IsTemporary && !c.IsShop && !c.IsAborigine &&
           c.State != CharacterState::OnPortal;
}
bool IsActiveRegular(const Character& c) { return IsRegular(c) && c.IsEnableToContinueTask; }
bool IsHealable(const Character& c) {
    return c.Object().IsActive() && c.EnableToHealSpell() && c.State != CharacterState::Imprisoned;
}
bool IsRisable(const Character& c) {
    return c.Object().IsActive() && c.State != CharacterState::HealingOnBoneFire &&
           c.State != CharacterState::Imprisoned && !c.IsRised();
}
bool IsFree(const Character& c) { return c.Object().IsActive() && c.State != CharacterState::Imprisoned; }
bool IsActiveAny(const Character& c) {
    return c.Object().IsActive() && c.IsEnableToContinueTask && !IsLeavingThroughPortal(c);
}

// The regular-only flag wins over the action, so a Heal query for regulars uses IsActiveRegular
// and not IsHealable. Null uses the general filter.
CharacterSelection::Filter ActiveFilter(SpellAction action, bool onlyRegular) {
    if (onlyRegular) return IsActiveRegular;
    switch (action) {
        case SpellAction::Heal: return IsHealable;
        case SpellAction::Rise: return IsRisable;
        case SpellAction::KillAll: return IsFree;
        case SpellAction::Null: break;
    }
    return IsActiveAny;
}

// Removing a character that is not listed does nothing. Entries whose character no longer exists
// stay, which is why the walks over these lists test for null.
void Remove(std::vector<Ref<Character>>& list, const Character& character) {
    std::erase_if(list, [&](const Ref<Character>& each) { return each.Get() == &character; });
}

bool Contains(const std::vector<Ref<Character>>& list, const Character& character) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<Character>& each) { return each.Get() == &character; });
}

// Gives the caller a list of its own, so that a call made in the loop may add to or remove from
// the roster without disturbing the walk.
std::vector<Character*> Alive(const std::vector<Ref<Character>>& list) {
    std::vector<Character*> alive;
    for (const Ref<Character>& each : list) {
        if (Character* character = each.Get()) alive.push_back(character);
    }
    return alive;
}

}  // namespace

CharacterSelection::Iterator::Iterator(const std::vector<Ref<Character>>* list, std::size_t at, Filter filter)
    : _list(list), _at(at), _filter(filter) {
    // Moves to the first match at once, so that a fresh iterator can be dereferenced unless it has
    // reached the end of the list.
    SkipUnwanted();
}

Character* CharacterSelection::Iterator::operator*() const { return (*_list)[_at].Get(); }

CharacterSelection::Iterator& CharacterSelection::Iterator::operator++() {
    ++_at;
    SkipUnwanted();
    return *this;
}

// Stops at the next living character that passes the filter, or at the list's size. The filter
// runs as the iterator advances, so a state changed in the loop body affects which later
// characters are visited.
void CharacterSelection::Iterator::SkipUnwanted() {
    while (_at < _list->size()) {
        const Character* character = (*_list)[_at].Get();
        if (character && _filter(*character)) return;
        ++_at;
    }
}

// Fixes the selection as it is now, for callers that need to look through it more than once or
// index it.
std::vector<Character*> CharacterSelection::ToVector() const {
    std::vector<Character*> all;
    for (Character* character : *this) all.push_back(character);
    return all;
}

SceneObject* CharactersContainer::ParticleHandler() const { return _particleHandler.Get(); }
::Lumberjack* CharactersContainer::Lumberjack() const { return _lumberjack.Get(); }
::Foreman* CharactersContainer::Foreman() const { return _foreman.Get(); }
::CharacterStats& CharactersContainer::CharacterStats() const { return *_stats; }
SpawnPortal& CharactersContainer::Portal() const { return *_spawnPortal; }

void CharactersContainer::OnEnable() {
    _particleHandler = Object().FindDescendant(kParticleHandlerName);
    _spawnPortal = Object().FindInChildren<SpawnPortal>(true);
    _stats = Object().Find<::CharacterStats>();
    // A roster that only stands in for the final run's report, as some scenes of tests have, has no pools.
    if (RegularCharacterPool* pool = _regularPool) pool->Init(*this, _regularTemplates);
    if (RewardedCharacterPool* pool = _rewardedPool) pool->Init(*this, _rewardedTemplates);
    // OnStart takes the number of regular characters to spawn from the values loaded here.
    if (::CharacterStats* stats = _stats) stats->LoadData();
}

void CharactersContainer::OnStart() {
    if (IsTest) return;
    for (int i = 0; i < _stats->CurrentCharactersCount; ++i) SpawnCharacter(1, false, false);
    for (int id = 0; id < static_cast<int>(_shopTemplates.size()); ++id) {
        // The id is the index in the shop templates and part of the saved key, so reordering the
        // templates would bring back a different character from the one bought.
        if (Prefs::GetInt(Format("{0}{1}", kShopCharacterBoughtKey, id)) == 1) SpawnShopCharacter(id, false);
    }
    SpawnForeman();
}

void CharactersContainer::SpawnForeman() {
    ::Foreman& foreman = Instantiate(_foremanTemplate, Object());
    foreman.Object().SetPosition(_foremanSpawnPoint->Position());
    foreman.Init(_foremanIdlePoints, _foremanRaidPoint);
    foreman.ActivateSign();
    _foreman = foreman;
}

// For regulars one character is taken whatever the count, which then only goes to the portal.
// Temporary ones are handed to SpawnTemporary with the full count. The very first spawn of a level
// uses the portal even when the caller did not ask for it.
void CharactersContainer::SpawnCharacter(int count, bool isTemporary, bool fromPortal) {
    const bool isFirstSpawn = Prefs::GetInt(kIsLevelFirstSpawnKey) == 0;
    if (isFirstSpawn && Registry() && Registry()->CanvasUIScreens()) Registry()->CanvasUIScreens()->TurnOnStartMode();
    if (isTemporary) {
        SpawnTemporary(count);
        return;
    }

    Character& character = _regularPool->Take();
    _characters.emplace_back(character);
    character.IsShop = false;
    // Moves on after the pool has served the request, even if the character was a reused one. With
    // three templates, index 2 is followed by 0; at least one template is required, as the size is
    // the divisor.
    _currentTemplateID = (_currentTemplateID + 1) % static_cast<int>(_regularTemplates.size());

    if (!isFirstSpawn && !fromPortal) {
        character.SetLanded();
        PlaceAtStart(character);
        RaiseCountChanged();
        return;
    }
    character.ExitFromPortal();
    // On the roster already, but hidden until the portal has been open for the delay; filters that
    // ask for an active object pass it over meanwhile.
    character.Object().SetActive(false);
    Portal().Activate(count, false);
    Ref<Character> arriving = character;
    // The callback holds a Ref and tests it, since the character may be gone when the delay ends.
    // The first-spawn flag is the one read when the spawn was ordered.
    After(kPortalExitDelay, [this, arriving, isFirstSpawn] {
        if (Character* c = arriving.Get()) ComeOutOfDefaultPortal(*c, isFirstSpawn);
    });
}

void CharactersContainer::ComeOutOfDefaultPortal(Character& character, bool isFirstSpawn) {
    character.Object().SetActive(true);
    if (isFirstSpawn) {
        character.IsFirst = true;
        if (auto* animator = character.Object().FindInChildren<Animator>(true)) {
            animator->SetBool(kStartAnimationParameter, true);
        }
        // Saved on arrival and not when ordered, so a game closed during the wait plays the first
        // spawn again.
        Prefs::SetInt(kIsLevelFirstSpawnKey, 1);
    }
    // The pool initialised this character when it was taken; it is initialised again now that it
    // is shown, and then put back into its portal exit.
    character.Init(*_stats, ParticleHandler(), _regularPool.Get());
    character.ExitFromPortal();
    character.Object().SetPosition(Portal().DefaultSpawnPoint());
    FaceAtOwnHeight(character, Portal().DefaultLookPoint());
}

void CharactersContainer::SpawnTemporary(int count) {
    // Replaces whatever count was left from an earlier order; it does not add to it.
    _spawnCount = count;
    Portal().Activate(count, false);
    After(kPortalExitDelay, [this] { OnCharacterLand(); });
}

// Brings out one temporary character per call and closes the portal on the call that finds none
// left. With a count of 2, the first two calls bring one character each and the third deactivates
// the portal.
void CharactersContainer::OnCharacterLand() {
    if (_spawnCount <= 0) {
        Portal().Deactivate(false);
        return;
    }
    Character& character = _rewardedPool->Take();
    character.IsTemporary = true;
    character.IsShop = false;
    // Temporary characters stand in both lists: the main one makes them visible to the queries,
    // the second lets them be sent away as a group. Returning one to its pool takes it off the
    // second list only.
    _characters.emplace_back(character);
    _temporaryCharacters.emplace_back(character);
    character.Object().SetPosition(Portal().DefaultSpawnPoint());
    FaceAtOwnHeight(character, Portal().DefaultLookPoint());
    Portal().GetLookPointDelta(character);
    character.ExitFromPortal();
    --_spawnCount;
}

void CharactersContainer::OnShopCharacterLand() { Portal().Deactivate(true); }

void CharactersContainer::SpawnShopCharacter(int id, bool fromPortal) {
    Character& character = Instantiate(_shopTemplates.at(id), Object());
    _characters.emplace_back(character);
    character.IsShop = true;
    // Shop characters are instantiated directly and get no pool to return to.
    character.Init(*_stats, ParticleHandler(), nullptr);
    if (!fromPortal) {
        character.SetLanded();
        PlaceAtStart(character);
        RaiseCountChanged();
        return;
    }
    // Saved before the wait, so that a game closed before the arrival still has the character at
    // the next start, then without the portal.
    Prefs::SetInt(Format("{0}{1}", kShopCharacterBoughtKey, id), 1);
    character.ExitFromPortal();
    character.Object().SetActive(false);
    Portal().Activate(1, true);
    // Linked to the character itself, which is hidden meanwhile.
    character.After(kPortalExitDelay, [this, &character] {
        character.Object().SetActive(true);
        character.Init(*_stats, ParticleHandler(), nullptr);
        character.ExitFromPortal();
        character.Object().SetPosition(Portal().ShopSpawnPoint());
        FaceAtOwnHeight(character, Portal().ShopLookPoint());
    });
}

void CharactersContainer::PlaceAtStart(Character& character) const {
    character.Object().SetPosition(ScatterAround(_startSpawnPoint->Position()));
}

// Takes over a character that the pool did not hand out and gives it the regular pool to return
// to. A saved one is moved to the start point, any other stays where it stands.
void CharactersContainer::InitSceneCharacter(Character& character, bool isSaved) {
    character.Object().SetParent(Object());
    character.Init(*_stats, ParticleHandler(), _regularPool.Get());
    character.SetLanded();
    _characters.emplace_back(character);
    if (isSaved) PlaceAtStart(character);
}

void CharactersContainer::SpawnAborigines(SceneObject& spawnPoint, SceneObject& startRunPoint, int count) {
    _aborigineSpawnPoint = spawnPoint;
    _aborigineStartRunPoint = startRunPoint;
    std::vector<Character*> created;
    // Tops the group up to the count: with 2 listed and a count of 5 three are created, with 5 or
    // more none. Only the new ones are initialised and sent to idle below.
    for (int i = static_cast<int>(_aborigineCharacters.size()); i < count; ++i) {
        Character& native = _aborigineTemplate(Object());
        native.Object().SetPosition(ScatterAround(spawnPoint.Position()));
        _aborigineCharacters.emplace_back(native);
        created.push_back(&native);
    }
    for (Character* native : created) {
        native->Object().SetActive(true);
        // These characters are not on the main list yet, so the roster's counts and selections
        // leave them out until ActivateAborigines adds them.
        native->Init(*_stats, ParticleHandler(), nullptr);
        native->SetLanded();
        native->IsShop = false;
        native->IsAborigine = true;
        native->GoAborigineIdle(spawnPoint);
    }
}

void CharactersContainer::ActivateAborigines() {
    for (Character* native : Alive(_aborigineCharacters)) {
        // Makes a repeated call harmless to the list: one already on the roster is neither added
        // twice nor sent to the start point again.
        if (Contains(_characters, *native)) continue;
        native->MoveToStartAboriginePoint(*_aborigineSpawnPoint);
        _characters.emplace_back(*native);
    }
    RaiseCountChanged();
}

void CharactersContainer::DeactivateAborigine(Character& aborigine) {
    aborigine.GoAborigineIdle(*_aborigineSpawnPoint);
}

void CharactersContainer::FinishTaskAndGoAway(bool isAborigine) {
    for (Character* character : Alive(isAborigine ? _aborigineCharacters : _temporaryCharacters)) {
        character->FinishTaskAndGoAway();
    }
}

::Lumberjack* CharactersContainer::ActivateLumber(int capacity, ForesterWarehouseManager* manager) {
    ::Lumberjack& lumberjack = Instantiate(_lumberjackTemplate, Object());
    // The lumberjack is kept in its own reference and not added to the main list here, as is the
    // foreman.
    lumberjack.Object().SetPosition(_lumberjackSpawnPoint->Position());
    lumberjack._foresterManager = manager;
    lumberjack.Init(_lumberjackIdlePoint, _lumberjackUnloadingPoint, capacity);
    lumberjack.SetLanded();
    _lumberjack = lumberjack;
    return &lumberjack;
}

void CharactersContainer::RemoveFromList(Character& character) { Remove(_characters, character); }
void CharactersContainer::RemoveFromTemporaryList(Character& character) { Remove(_temporaryCharacters, character); }

CharacterSelection CharactersContainer::GetIdleCharacters() const { return {_characters, IsIdle}; }

CharacterSelection CharactersContainer::GetActiveCharacters(SpellAction action, bool onlyRegular) const {
    return {_characters, ActiveFilter(action, onlyRegular)};
}

// Counts shop characters, activated aborigines and hidden arrivals too, but no prisoners. With
// three regulars, one of them imprisoned, and two temporary characters, the result is 4 with
// temporaries and 2 without.
int CharactersContainer::GetCharactersCount(bool includeTemporary) const {
    int count = 0;
    for (const Ref<Character>& each : _characters) {
        const Character* character = each.Get();
        if (!character || character->State == CharacterState::Imprisoned) continue;
        if (includeTemporary || !character->IsTemporary) ++count;
    }
    return count;
}

Character* CharactersContainer::GetCharacterByID(int id) const {
    for (const Ref<Character>& each : _characters) {
        Character* character = each.Get();
        if (character && character->ID() == id && character->State != CharacterState::Imprisoned) return character;
    }
    return nullptr;
}

bool CharactersContainer::HasRegularCharactersAfterHeal() const {
    // The heal before an outing makes a regular at the bonfire whole, and so able to go.
    const auto ableAfterHeal = [](const Character& c) {
        // The null test comes first so that a character with no current state is not taken to be
        // at the fire if its bonfire state is null too.
        const bool atTheFire = c.CurrentState() && c.CurrentState() == c.StateOf<HealOnBonfireState>();
        return IsActiveRegular(c) || (IsRegular(c) && atTheFire && c.EnableToHealSpell());
    };
    return std::any_of(_characters.begin(), _characters.end(),
                       [&](const Ref<Character>& each) { return each.Get() && ableAfterHeal(*each.Get()); });
}

// Reaches hidden or leaving characters no more than prisoners, but does not ask whether the spell
// is allowed, as the Heal filter does.
void CharactersContainer::HealCharactersBeforeEvent() {
    for (Character* character : Alive(_characters)) {
        if (character->Object().IsActive() && character->State != CharacterState::Imprisoned &&
            !IsLeavingThroughPortal(*character)) {
            character->ApplyHealSpell(nullptr);
        }
    }
}

void CharactersContainer::PrepareForRaid() {
    if (SpellButtonsContainer* spells = Registry() ? Registry()->SpellButtonsContainer().Get() : nullptr) {
        spells->ResetButtonsPrice();
    }
    _state = InteractiveEvent::GuardBase;
    _eventCharacters.clear();
    // The participants are stored before any is given orders, because those orders may change the
    // states that the filter reads. Temporary, shop and aborigine characters are included.
    for (Character* character : GetActiveCharacters(SpellAction::Null, false))
        _eventCharacters.emplace_back(*character);

    // The rotation returns to the first point on reaching the last index, so the last point is left to late comers.
    const int lastIndex = static_cast<int>(_raidIdlePoints.size()) - 1;
    int point = 0;
    for (Character* character : Alive(_eventCharacters)) {
        character->PrepareForRaid(*_raidIdlePoints.at(point));
        // With four points the last index is 3, so the characters take points 0, 1, 2, 0, 1 and so
        // on. A single point is used for everyone.
        if (++point >= lastIndex) point = 0;
    }
    if (::Golem* golem = Golem()) golem->PrepareForRaid();
    if (::Foreman* foreman = _foreman.Get()) foreman->ActivateRaid();
}

void CharactersContainer::AddCharacterToRaid(Character& character) {
    // A late comer may get any point, the last one included, as the upper bound is exclusive.
    // Being added to the event list lets StopRaid reach it.
    const int point = Random::IntExclusive(0, static_cast<int>(_raidIdlePoints.size()));
    character.PrepareForRaid(*_raidIdlePoints.at(point));
    _eventCharacters.emplace_back(character);
}

void CharactersContainer::StopRaid() {
    if (SpellButtonsContainer* spells = Registry() ? Registry()->SpellButtonsContainer().Get() : nullptr) {
        spells->DisableButtons();
    }
    _state = InteractiveEvent::Empty;
    for (Character* character : Alive(_eventCharacters)) {
        if (FightDetectionCollider* detection = character->DetectionCollider()) {
            // Undoes the doubling made at the raid's start, so both must use the same factor.
            detection->DecreaseRadius(kRaidRadiusFactor);
        }
        character->ScaleDown();
        character->PlayEmotion(EmotionType::CompleteEvent, false);
        character->PlayEventFinishAnimation();
    }
    if (::Golem* golem = Golem()) golem->StopRaid();
    if (::Foreman* foreman = _foreman.Get()) foreman->DeactivateRaid();
}

::Golem* CharactersContainer::Golem() const {
    // Looked up on each call, so the raid gets the golem of that moment; a missing registry or
    // manager gives null, which the callers test.
    GolemManager* manager = Registry() ? Registry()->GolemManager().Get() : nullptr;
    return manager ? manager->GetGolem() : nullptr;
}

void CharactersContainer::GoOnPortal() {
    _finalPortalCount = 0;
    // The list is copied when the order is given, so a character that joins during the delay is
    // not sent. Whether one is imprisoned is judged after the delay.
    std::vector<Ref<Character>> leaving = _characters;
    After(kFinalPortalDelay, [this, leaving] {
        std::vector<Character*> sent;
        for (Character* character : Alive(leaving)) {
            if (character->State != CharacterState::Imprisoned) sent.push_back(character);
        }
        // All are counted before the first is sent, so that an arrival within the loop cannot end the count early.
        _finalPortalCount = static_cast<int>(sent.size());
        for (Character* character : sent) character->GoOnFinalPortal(_finalPortal->Position(), *this);
    });
}

void CharactersContainer::ReachFinalPortal() {
    // Each character sent must report once: with three sent the count goes 2, 1, 0 and the third
    // report raises the event. The test for exactly zero keeps a further report from raising it
    // again.
    --_finalPortalCount;
    RaiseCountChanged();
    if (_finalPortalCount == 0) OnAllCharacterSaved.Raise();
}

void CharactersContainer::NoResourcesOnTheMap() {
    // One round of chatter at a time: a repeated call must not reset the indices under the running
    // timer.
    if (_isChatter) return;
    _phraseIndex = 0;
    _speakerIndex = 0;
    const std::vector<Character*> active = GetActiveCharacters(SpellAction::Null, false).ToVector();
    if (active.empty()) return;  // nobody to speak
    // A single busy character keeps the chatter from starting. This is checked at the start only;
    // later phrases go on without it.
    for (const Character* character : active) {
        if (character->State != CharacterState::Idle) return;
    }
    _isChatter = true;
    SayNextNoResourcePhrase(*active.front());
}

// Phrases and speakers rotate separately. With two speakers and three phrases, speaker 0 says
// phrase 0, speaker 1 phrase 1, speaker 0 phrase 2, and then speaker 1 phrase 0.
void CharactersContainer::ShowNextNoResourcePhrase() {
    if (_phraseIndex >= static_cast<int>(_noResourcePhrases.size())) _phraseIndex = 0;
    Character* speaker = nullptr;
    int count = 0;
    for (Character* character : GetActiveCharacters(SpellAction::Null, false)) {
        if (count == _speakerIndex) speaker = character;
        ++count;
    }
    // Reached at the end of a round, and also when characters have dropped out and the index
    // points past those left. The first active one then speaks; if there is none, the chatter
    // ends.
    if (_speakerIndex >= count) {
        _speakerIndex = 0;
        for (Character* character : GetActiveCharacters(SpellAction::Null, false)) {
            speaker = character;
            break;
        }
    }
    if (!speaker) {
        DeactivateNoResource();
        return;
    }
    SayNextNoResourcePhrase(*speaker);
}

void CharactersContainer::SayNextNoResourcePhrase(Character& speaker) {
    // The index is also the number in the localisation key, so phrase 0 is looked up under a key
    // ending in 0. The phrase list itself supplies only the number of phrases.
    const int phrase = _phraseIndex++;
    ++_speakerIndex;
    speaker.SayNoResourcePhrase(Localization::Get(Format(kNoResourcePhraseKey, phrase)), _showPhraseDelay);
    // Drops any pending timer before starting the next, so that a single chain of phrases runs. If
    // a phrase shows for 3 seconds with a gap of 2, the next one comes after 5.
    _nextPhraseTimer.Kill();
    _nextPhraseTimer = After(_showPhraseDelay + _showNextPhraseDelay, [this] { ShowNextNoResourcePhrase(); });
}

void CharactersContainer::DeactivateNoResource() {
    // Raised while the chatter still counts as running, so a listener that calls
    // NoResourcesOnTheMap from here gets no new round.
    OnDeactivateNoResource.Raise();
    _isChatter = false;
    _nextPhraseTimer.Kill();
    _phraseIndex = 0;
    _speakerIndex = 0;
}
