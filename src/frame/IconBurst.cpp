#include "frame/IconBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/timing/Ease.h"
#include "platform/ui/Group.h"
#include "platform/ui/UiRect.h"

namespace {

// Shares of the burst: the icons swell to full size over the first, and fade out from the second to the end.
constexpr float kSwellShare = 0.22f;
constexpr float kFadeFrom = 0.5f;
// Every other icon flies this share of the distance, so that the burst has depth.
constexpr float kNearShare = 0.7f;
// The size an icon has shrunk to at the end, as a share of its full size.
constexpr float kEndScale = 0.6f;
constexpr float kRadiansPerDegree = 3.14159265f / 180;

}  // namespace

void IconBurst::Show() {
    if (Object().IsActiveSelf()) {
        Play();
    } else {
        Object().SetActive(true);
    }
}

void IconBurst::Play() {
    _play.Kill();
    Pose(0);
    _play = Tweens::Value(*this, 0, 1, _seconds, [this](float share) { Pose(share); })
                .SetEase(Ease::Linear)
                .InRealTime()
                .OnComplete([this] { Object().SetActive(false); });
}

void IconBurst::Pose(float share) {
    const float count = static_cast<float>(_icons.size());
    // A full turn spaces the icons round it; an arc puts the first and the last on its two ends.
    const bool fullTurn = std::abs(_toDegrees - _fromDegrees) >= 360;
    const float steps = fullTurn ? count : std::max(1.f, count - 1);
    const float flown = Eased(Ease::OutCubic, share);
    const float scale = Eased(Ease::OutBack, std::min(1.f, share / kSwellShare)) * (1 - (1 - kEndScale) * share);
    const float alpha = share < kFadeFrom ? 1 : 1 - (share - kFadeFrom) / (1 - kFadeFrom);
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        UiRect* icon = _icons[i];
        if (!icon) continue;
        const float heading =
            (_fromDegrees + (_toDegrees - _fromDegrees) * static_cast<float>(i) / steps) * kRadiansPerDegree;
        const float reach = _distance * (i % 2 == 0 ? 1 : kNearShare) * flown;
        icon->SetPosition(Vec2{std::cos(heading), std::sin(heading)} * reach);
        icon->SetScale(scale);
        if (Group* group = icon->Object().Find<Group>()) group->_alpha = alpha;
    }
}
