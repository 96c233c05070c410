// Kept apart from the rest of the component, so that a program that never delays a call does not need the tweens.
#include "platform/scene/Component.h"

Tween Component::After(float seconds, std::function<void()> call) {
    return Tweens::Delay(Object(), seconds, std::move(call));
}
