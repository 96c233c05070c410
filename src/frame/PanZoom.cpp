/*
 * Saves a camera's position as text and its zoom as a number, and restores both. The writer and
 * the parser have to agree on the format, since one reads back what the other stored.
 */
#include "frame/PanZoom.h"

#include <charconv>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"

namespace {
constexpr float kLoadedNearClip = -5;
}  // namespace

std::string PanZoom::PositionText(Vec3 position) {
    return "(" + ToText(position.x, 1) + ", " + ToText(position.y, 1) + ", " + ToText(position.z, 1) + ")";
}

std::optional<Vec3> PanZoom::ParsePositionText(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        // Brackets and spaces go first, so "(1.5, 0.0, -20.0)" becomes "1.5,0.0,-20.0".
        if (c != '(' && c != ')' && c != ' ') kept += c;
    }
    float parts[3];
    const char* at = kept.data();
    const char* end = kept.data() + kept.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        // `from_chars` accepts "inf" and "nan" without an error, so finiteness is tested
        // separately.
        if (error != std::errc{} || !std::isfinite(parts[i])) return std::nullopt;
        at = next;
        if (i < 2) {
            // A text that ends early, such as "1.0,2.0", is refused here, after its second number.
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
    }
    // More is a text this class did not write, such as one with decimal commas, which would give a wrong place.
    if (at != end) return std::nullopt;
    return Vec3{parts[0], parts[1], parts[2]};
}

void PanZoom::LoadCameraPosition() {
    if (!virtualCameraGame) return;
    SceneObject& camera = *virtualCameraGame;
    // With nothing saved, the camera's own position is written and parsed again, so it comes back
    // rounded to one decimal.
    const std::string saved = Prefs::GetString(kPositionKey, PositionText(camera.Position()));
    if (const std::optional<Vec3> position = ParsePositionText(saved)) camera.SetPosition(*position);
    orthographicSize = Prefs::GetFloat(kZoomKey, kLowestSize);
    nearClipPlane = kLoadedNearClip;
}

void PanZoom::SaveCameraPosition() const {
    if (virtualCameraGame) Prefs::SetString(kPositionKey, PositionText(virtualCameraGame->Position()));
    Prefs::SetFloat(kZoomKey, orthographicSize);
}
