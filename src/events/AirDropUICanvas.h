#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Image;
class OpenCloseSelf;
class Text;
struct AirDropReward;

/// Who opened the offer panel: the supply plane, or the call-a-plane reward button.
enum class AirDropUiType : int { Plane = 0, AdButton = 1 };

/// One row of the offer: a resource's icon and amount. The row shown is the icon's grandparent.
struct AirDropUICanvasArray {
    Ref<Image> _iconRes;
    Ref<Text> _txtAmount;
};

/// The offer panel: what a plane would drop, a row per resource, with one reward button for the resources and one for
/// the food. The food part shows once the food storage stands.
class AirDropUICanvas : public Component {
public:
    static constexpr const char* kFoodStorageLevelKey = "craft_lvl_food_storage";

    // Set by the scene.
    bool _DONTSHOWFOOD = false;
    std::vector<AirDropUICanvasArray> airDropUICanvasarrays;
    AirDropUICanvasArray _foodAirCanvas;
    Ref<OpenCloseSelf> _openClose;
    std::vector<Ref<SceneObject>> _ticketUi;
    std::vector<Ref<SceneObject>> _youTube;
    Ref<SceneObject> _foodPanel;
    Ref<SceneObject> _btnPlane;
    Ref<SceneObject> _btnPlaneFood;
    Ref<SceneObject> _btnAdButton;
    Ref<SceneObject> _btnAdButtonFood;

    /// Fills the rows: the first food reward the food row, every other reward the row of its place in the list.
    void SetVisualRes(const std::vector<AirDropReward>& rewards);
    /// Opens the panel with the buttons of `mode`.
    void TurnOn(AirDropUiType mode);
    /// Hides the ticket and advertisement marks: the rewards are free.
    void TryTicketUi();
    /// Hides the four buttons and closes the panel.
    void TurnOff();
};
