#include "frame/TouchControl.h"

#include "platform/camera/TouchCamera.h"
#include "platform/scene/Scenes.h"

namespace TouchControl {

void SetEnabled(bool enabled) {
    for (TouchCameraInput* input : Scenes::FindAll<TouchCameraInput>(true)) input->SetEnabled(enabled);
}

}  // namespace TouchControl
