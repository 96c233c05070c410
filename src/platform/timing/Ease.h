#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    InOutSine,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
};

/// Maps a share of the time, 0 to 1, to a share of the way; exactly 0 and 1 at the ends.
float Eased(Ease ease, float share);
