/*
 * Runs two routines side by side: one moves the bar on a fixed timer, the other asks for consent
 * and then starts the background load, so the bar says nothing about real loading progress.
 */
#include "frame/MapLoader.h"

#include "frame/ComicsAnimation.h"
#include "frame/LoadNextLocation.h"
#include "frame/UserConsentManager.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Slider.h"

void MapLoader::OnStart() { StartRoutine(FillBar()); }

Routine MapLoader::FillBar() {
    StartRoutine(ConsentAndLoad());
    while (_progress <= 1.0f) {
        _progress += kStep;
        if (Slider* bar = progressBar) bar->SetValue(_progress);
        co_await Seconds{kStep};
    }
}

Routine MapLoader::ConsentAndLoad() {
    co_await NextFrame{};
    // The callback may run after this loader is gone, so it holds a Ref and tests it.
    const Ref<MapLoader> self = this;
    UserConsentManager::Instance().HandleGdpr([self] {
        if (MapLoader* loader = self) loader->OnConsent();
    });
}

void MapLoader::OnConsent() {
    const bool showComics = Prefs::GetInt(ComicsAnimation::kComicsForMap1) == 0;
    if (SceneObject* pages = comics; showComics && pages) pages->SetActive(true);
    // On a first start the flag is false, and the map waits until `LoadNextScene` allows
    // activation.
    Scenes::LoadInBackground(MapToLoad(), !showComics);
}

int MapLoader::MapToLoad() const {
    // With maps 1 to 2, a saved 0 or 3 gives 1.
    const int saved = Prefs::GetInt(LoadNextLocation::kCurrentMapKey, _firstMap);
    // Only a map: neither the loading scene nor a scene of another kind, such as the joystick scene.
    if (saved < _firstMap || saved > _lastMap || !Scenes::Exists(saved)) return _firstMap;
    return saved;
}

void MapLoader::LoadNextScene() { Scenes::AllowActivation(true); }
