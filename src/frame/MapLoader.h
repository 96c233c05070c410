#pragma once

#include "platform/scene/Component.h"
#include "platform/timing/Routine.h"

class Slider;

/// The loader of the loading scene: fills a progress bar for show, passes through the consent gate, then loads the
/// saved map in the background. On a first start it holds the map back until the intro comic has been paged through.
class MapLoader : public Component {
public:
    static constexpr float kStep = 0.01f;  // of the bar, every 0.01 s of game time

    // Set by the scene.
    Ref<Slider> progressBar;
    Ref<SceneObject> comics;
    /// The maps' build indices run from the first to the last; the first is loaded when the saved index names no map.
    int _firstMap = 1;
    int _lastMap = 2;

    /// Lets the held map activate; the comic calls it after its last page.
    void LoadNextScene();
    float Progress() const { return _progress; }
    /// The map a start goes to: the saved one, or the first map when the saved index names none.
    int MapToLoad() const;

private:
    void OnStart() override;
    Routine FillBar();
    Routine ConsentAndLoad();
    void OnConsent();

    float _progress = 0;
};
