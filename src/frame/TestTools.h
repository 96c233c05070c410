#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Character;
class CharacterStats;
class CharactersContainer;
class Enemy;
class ModelRenderer;
class Text;

/// The switches of a build: a test build shows the objects kept for testing at the first frame, and a build for the
/// other mobile platform takes that platform's ad units and store page.
class BuildManager : public Component {
public:
    // Set by the scene.
    bool testBuild = false;
    std::vector<Ref<SceneObject>> objectsToActivateOnTest;
    bool IosBuild = false;

private:
    void OnStart() override;
};

/// Gives its character the fight values of a test at the first frame; the character takes them a second later.
class CharacetrStatSetter : public Component {
public:
    // Set by the scene.
    int Damage = 1;
    int Health = 5;

private:
    void OnStart() override;
};

/// The mark of a test scene. One to a scene: the first one made stays, a later one removes its object.
class Testing : public Component {
public:
    static inline Ref<Testing> Instance;

private:
    void OnCreate() override;
};

/// Brings a test scene's people and creatures to life without the roster's spawning or the enemies' pools: the people
/// land where they stand as test characters, and the creatures wake where they stand as test enemies.
class TestCharacterActivator : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> particleHandler;
    Ref<CharacterStats> stats;
    Ref<CharactersContainer> roster;

    /// What was found in the scene at creation.
    const std::vector<Ref<Character>>& Characters() const { return _characters; }
    const std::vector<Ref<Enemy>>& Enemies() const { return _enemies; }

private:
    void OnCreate() override;
    void OnStart() override;
    void LandCharacters();
    void WakeEnemies();

    std::vector<Ref<Character>> _characters;
    std::vector<Ref<Enemy>> _enemies;
};

/// The test form's model: one result, told to its listeners each time it is set.
class TestsModel : public Component {
public:
    void SetResult(int result);
    int Result() const { return _result; }

    Event<int> OnResultChanged;

private:
    int _result = 0;
};

/// The test form's two lines: the first is written once by the controller, the second follows the model's result.
class TestsView : public Component {
public:
    // Set by the scene.
    Ref<TestsModel> model;
    Ref<Text> firstText;
    Ref<Text> secondText;

    void ShowFirst(int value);
    void ShowSecond(int value);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The test form's arithmetic: the first line shows `resultMulti` times the sum of x and y at the first frame, and
/// the button sets the model's result to `resultMulti` times the sum of a, b and c.
class TestsController : public Component {
public:
    // Set by the scene.
    Ref<TestsModel> model;
    Ref<TestsView> view;
    int resultMulti = 1;
    int valueX = 0;
    int valueY = 0;
    int valueA = 0;
    int valueB = 0;
    int valueC = 0;

    /// Bound to the form's button.
    void Calculate();

private:
    void OnStart() override;
};

/// Keeps the sound "test" playing while its renderer is shown: it starts again each time it ends.
class testsound : public Component {
public:
    static constexpr const char* kSound = "test";

    // Set by the scene.
    Ref<ModelRenderer> renderer;

private:
    void OnUpdate() override;
};
