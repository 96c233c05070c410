#pragma once

/// The animators of the running scene, for the frame loop.
namespace Animation {
/// Steps every running animator once by the frame's game time: transitions, clip time, events, root motion.
void Step();
/// Forgets every animator (they also leave by themselves when disabled).
void Clear();
}  // namespace Animation
