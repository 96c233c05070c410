/*
 * Helpers for test scenes: they switch objects on, give a character test values, and set up the
 * characters and enemies found in the scene. The sums at the end take two routes: the first goes
 * straight to the view, the second through the model, whose event carries it to the view while the
 * view is enabled.
 */
#include "frame/TestTools.h"

#include <string>

#include "characters/Character.h"
#include "characters/CharacterStats.h"
#include "characters/CharactersContainer.h"
#include "combat/Enemy.h"
#include "frame/AudioManager.h"
#include "platform/render/ModelRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"

void BuildManager::OnStart() {
    if (!testBuild) return;
    for (const Ref<SceneObject>& object : objectsToActivateOnTest) object->SetActive(true);
}

void CharacetrStatSetter::OnStart() { Object().Get<Character>().SetTestData(Damage, Health); }

void Testing::OnCreate() {
    // The first one stays the instance; a later one destroys its own object and leaves the
    // instance as it was.
    if (Instance && Instance.Get() != this) {
        Object().Destroy();
        return;
    }
    Instance = this;
}

void TestCharacterActivator::OnCreate() {
    roster->IsTest = true;
    // The stats are initialised here because `OnStart` passes them to each character's `Init`.
    stats->Init();
    for (Character* character : Scenes::Root().FindAllInChildren<Character>(true)) _characters.emplace_back(character);
    for (Enemy* enemy : Scenes::Root().FindAllInChildren<Enemy>(true)) _enemies.emplace_back(enemy);
}

void TestCharacterActivator::OnStart() {
    LandCharacters();
    WakeEnemies();
}

void TestCharacterActivator::LandCharacters() {
    for (const Ref<Character>& each : _characters) {
        Character* character = each.Get();
        // The list was filled in `OnCreate`; a character destroyed since then leaves an empty Ref.
        if (!character) continue;
        character->IsTest = true;
        character->Init(*stats, particleHandler.Get(), nullptr);
        character->SetLanded();
    }
}

void TestCharacterActivator::WakeEnemies() {
    for (const Ref<Enemy>& each : _enemies) {
        Enemy* enemy = each.Get();
        if (!enemy) continue;
        enemy->IsTest = true;
        enemy->Init(nullptr);
        // Taken from where the enemy stands, and set before activation so that it is in place when
        // the enemy wakes.
        enemy->SetSpawnPoint(enemy->Position());
        enemy->Activate(true, true);
    }
}

void TestsModel::SetResult(int result) {
    // Stored first, so the model already holds the value when the listeners run.
    _result = result;
    OnResultChanged.Raise(result);
}

void TestsView::OnEnable() { model->OnResultChanged.Add(this, &TestsView::ShowSecond); }

void TestsView::OnDisable() {
    // The model may be gone by the time the view is disabled, so it is tested first.
    if (TestsModel* listened = model.Get()) listened->OnResultChanged.Remove(this, &TestsView::ShowSecond);
}

void TestsView::ShowFirst(int value) { firstText->SetText(std::to_string(value)); }

void TestsView::ShowSecond(int value) { secondText->SetText(std::to_string(value)); }

// With a multiplier of 2 and values 3 and 4, the first text shows 14.
void TestsController::OnStart() { view->ShowFirst(resultMulti * (valueX + valueY)); }

void TestsController::Calculate() { model->SetResult(resultMulti * (valueA + valueB + valueC)); }

void testsound::OnUpdate() {
    const ModelRenderer* shown = renderer.Get();
    if (!shown || !shown->IsRunning() || !shown->IsVisible()) return;
    if (AudioManager* audio = AudioManager::instance.Get()) audio->Play(kSound, true);
}
