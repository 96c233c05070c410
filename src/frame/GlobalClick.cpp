/*
 * Follows a single finger from touch-down to lift and, if that counts as a tap, casts a ray from
 * the lift point and clicks at most one of the objects it meets. `OnStart` prepares the layer mask
 * the ray needs, `OnUpdate` judges the touch, and `Dispatch` hands the hits to `PickTarget`, which
 * works from its arguments alone.
 */
#include "frame/GlobalClick.h"

#include <algorithm>

#include "characters/CharacterClickable.h"
#include "frame/CanvasUIScreens.h"
#include "frame/IClickable.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "platform/ui/Ui.h"

void GlobalClick::OnStart() {
    if (!_camera) _camera = Camera::Main();
    // The scene's wiring comes first, then the registry, then a search of the scene.
    const InstanceCollection* registry = InstanceCollection::Instance;
    if (!_screens && registry) _screens = registry->CanvasUIScreens();
    if (!_screens) _screens = Scenes::FindFirst<CanvasUIScreens>(true);
    _mask = Layers::Mask({"clickable", "Character"});
}

void GlobalClick::OnUpdate() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 1) return;
    const Touch& touch = touches.front();
    // Every one-finger begin sets the start point, so that a touch ignored while a window was open does not leave an
    // old start behind for the next.
    if (touch.phase == TouchPhase::Began) {
        _start = touch.position;
        return;
    }
    if (touch.phase != TouchPhase::Ended) return;
    if (Time::Scale() == 0 || Prefs::GetInt(OpenCloseSelf::kUiIsOpenKey) == 1) return;
    _end = touch.position;
    // From (100, 100) to (130, 140) is exactly 50 and still a tap; to (130, 141) is about 50.8 and
    // is not.
    if (glm::distance(_start, _end) <= kTapDistance && !Ui::IsPointerOverUi(touch.finger)) Dispatch(_end);
    _start = _end = Vec2{0};
}

void GlobalClick::Dispatch(Vec2 screenPoint) {
    // Asked for again because the start may have found no camera.
    if (!_camera) _camera = Camera::Main();
    const Camera* camera = _camera;
    if (!camera) return;
    const std::vector<RaycastHit> hits = Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), kRayLength, _mask);
    const CanvasUIScreens* screens = _screens;
    const bool hideMode = screens && screens->GetCanvasMode() == CanvasMode::HideMode;
    if (IClickable* target = PickTarget(hits, hideMode)) target->Click();
}

IClickable* GlobalClick::PickTarget(const std::vector<RaycastHit>& hits, bool hideMode) {
    static const int characterLayer = Layers::Index("Character");
    std::vector<IClickable*> candidates;
    for (const RaycastHit& hit : hits) {
        if (!hit.object) continue;
        IClickable* clickable = nullptr;
        // On a character, any other `IClickable` is passed over, and one without a character tap
        // gives no candidate.
        if (hit.collider && hit.collider->Layer() == characterLayer) {
            clickable = hit.object->Find<CharacterClickable>();
        } else {
            clickable = hit.object->Find<IClickable>();
        }
        if (clickable) candidates.push_back(clickable);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const IClickable* a, const IClickable* b) { return a->Priority() < b->Priority(); });
    // With priorities 1 and 14, the 14 is chosen in hide mode if the 1 needs the interface.
    for (IClickable* candidate : candidates) {
        if (!hideMode || !candidate->ClickableOnlyWithActiveUI()) return candidate;
    }
    return nullptr;
}
