#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

/// The older pan and zoom of an orthographic view, which keeps its position and zoom in the saved state.
class PanZoom : public Component {
public:
    static constexpr const char* kPositionKey = "SAVE_CAM_POS";
    static constexpr const char* kZoomKey = "SAVE_CAM_ZOOM";
    static constexpr float kLowestSize = 20;
    static constexpr float kHighestSize = 80;

    Ref<SceneObject> virtualCameraGame;
    float orthographicSize = kLowestSize;
    float nearClipPlane = 0.3f;

    /// "(x, y, z)", one decimal each, a point as decimal separator.
    static std::string PositionText(Vec3 position);
    /// The three numbers of such a text; none when it does not hold three.
    static std::optional<Vec3> ParsePositionText(std::string_view text);

    /// Restores the saved view; an unreadable position leaves the camera where it is.
    void LoadCameraPosition();
    /// Saves the position and zoom as they are now.
    void SaveCameraPosition() const;
};
