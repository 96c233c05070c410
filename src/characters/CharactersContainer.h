#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/timing/Tween.h"

class Character;
class CharacterEmotions;
class CharacterStats;
class Foreman;
class ForesterWarehouseManager;
class Golem;
class Lumberjack;
class Point;
class RegularCharacterPool;
class RewardedCharacterPool;
class SpawnPortal;
enum class InteractiveEvent : int;
enum class SpellAction : int;

/// A lazy, filtered view of the roster list in roster order; it reads the list live as it is walked.
class CharacterSelection {
public:
    using Filter = bool (*)(const Character&);
    CharacterSelection(const std::vector<Ref<Character>>& list, Filter filter) : _list(&list), _filter(filter) {}

    class Iterator {
    public:
        Iterator(const std::vector<Ref<Character>>* list, std::size_t at, Filter filter);
        Character* operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void SkipUnwanted();
        const std::vector<Ref<Character>>* _list;
        std::size_t _at;
        Filter _filter;
    };
    Iterator begin() const { return {_list, 0, _filter}; }
    Iterator end() const { return {_list, _list->size(), _filter}; }
    /// A copy, for callers that change characters while they walk.
    std::vector<Character*> ToVector() const;

private:
    const std::vector<Ref<Character>>* _list;
    Filter _filter;
};

/// The roster: the one scene component that owns the player's characters. It spawns them, keeps the lists other code
/// selects from, and runs the group operations of raids, the final portal and the no-resource chatter.
class CharactersContainer : public Component {
public:
    /// 0 until the first regular character of a location's first spawn has come out of the arrival portal.
    static constexpr const char* kIsLevelFirstSpawnKey = "Is Level First Spawn";
    static constexpr const char* kShopCharacterBoughtKey = "Shop_Character_Bought_";

    // Set by the scene.
    Ref<SceneObject> _startSpawnPoint;
    std::vector<Ref<SceneObject>> _raidIdlePoints;
    Ref<::CharacterEmotions> _characterEmotions;
    std::vector<Template<Character>> _regularTemplates;
    std::vector<Template<Character>> _rewardedTemplates;
    std::vector<Template<Character>> _shopTemplates;
    Template<Character> _aborigineTemplate;
    Ref<RegularCharacterPool> _regularPool;
    Ref<RewardedCharacterPool> _rewardedPool;
    Template<::Foreman> _foremanTemplate;
    std::vector<Ref<Point>> _foremanIdlePoints;
    Ref<Point> _foremanRaidPoint;
    Ref<SceneObject> _foremanSpawnPoint;
    Template<::Lumberjack> _lumberjackTemplate;
    Ref<SceneObject> _lumberjackSpawnPoint;
    Ref<Point> _lumberjackIdlePoint;
    Ref<Point> _lumberjackUnloadingPoint;
    Ref<SceneObject> _finalPortal;
    float _showPhraseDelay = 10;
    float _showNextPhraseDelay = 5;
    std::vector<std::string> _noResourcePhrases;

    ::CharacterEmotions* CharacterEmotions() const { return _characterEmotions.Get(); }
    SceneObject* ParticleHandler() const;
    ::Lumberjack* Lumberjack() const;
    ::Foreman* Foreman() const;
    ::CharacterStats& CharacterStats() const;
    SpawnPortal& Portal() const;
    int RegularCharacterID() const { return _currentTemplateID; }
    InteractiveEvent State() const { return _state; }
    void SetState(InteractiveEvent state) { _state = state; }
    bool IsTest = false;
    const std::vector<Ref<SceneObject>>& GetStartEventPoint() const { return _raidIdlePoints; }

    // Spawning.
    void SpawnCharacter(int count, bool isTemporary, bool fromPortal);
    void SpawnShopCharacter(int id, bool fromPortal);
    void OnCharacterLand();
    void OnShopCharacterLand();
    void InitSceneCharacter(Character& character, bool isSaved);
    void SpawnAborigines(SceneObject& spawnPoint, SceneObject& startRunPoint, int count);
    void ActivateAborigines();
    void DeactivateAborigine(Character& aborigine);
    void FinishTaskAndGoAway(bool isAborigine);
    ::Lumberjack* ActivateLumber(int capacity, ForesterWarehouseManager* manager);
    void RemoveFromList(Character& character);
    void RemoveFromTemporaryList(Character& character);

    // Selectors.
    CharacterSelection GetIdleCharacters() const;
    CharacterSelection GetActiveCharacters(SpellAction action, bool onlyRegular) const;
    int GetCharactersCount(bool includeTemporary) const;
    Character* GetCharacterByID(int id) const;
    void HealCharactersBeforeEvent();
    /// Whether a regular character could go on an outing once `HealCharactersBeforeEvent` has run.
    bool HasRegularCharactersAfterHeal() const;

    // Raids, the final portal and the no-resource chatter.
    void ChangeGlobalState(InteractiveEvent state) { _state = state; }
    void PrepareForRaid();
    void AddCharacterToRaid(Character& character);
    void StopRaid();
    void GoOnPortal();
    void ReachFinalPortal();
    void NoResourcesOnTheMap();
    void DeactivateNoResource();

    /// Raised when the last character has gone into the final portal.
    Event<> OnAllCharacterSaved;
    /// Raised when the no-resource chatter stops.
    Event<> OnDeactivateNoResource;

    const std::vector<Ref<Character>>& Characters() const { return _characters; }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void SpawnForeman();
    void SpawnTemporary(int count);
    void ComeOutOfDefaultPortal(Character& character, bool isFirstSpawn);
    void PlaceAtStart(Character& character) const;
    ::Golem* Golem() const;
    void ShowNextNoResourcePhrase();
    void SayNextNoResourcePhrase(Character& speaker);

    std::vector<Ref<Character>> _characters;
    std::vector<Ref<Character>> _temporaryCharacters;
    std::vector<Ref<Character>> _aborigineCharacters;
    std::vector<Ref<Character>> _eventCharacters;
    int _currentTemplateID = 0;
    int _spawnCount = 0;
    int _finalPortalCount = 0;
    int _phraseIndex = 0;
    int _speakerIndex = 0;
    bool _isChatter = false;
    Tween _nextPhraseTimer;
    Ref<SceneObject> _aborigineSpawnPoint;
    Ref<SceneObject> _aborigineStartRunPoint;
    Ref<::Foreman> _foreman;
    Ref<::Lumberjack> _lumberjack;
    Ref<SceneObject> _particleHandler;
    Ref<SpawnPortal> _spawnPortal;
    Ref<::CharacterStats> _stats;
    InteractiveEvent _state{};
};
