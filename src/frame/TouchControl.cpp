/*
 * Hands the flag to the one input the registry holds, and searches the scene when there is no
 * registry or it has no input.
 */
#include "frame/TouchControl.h"

#include "frame/InstanceCollection.h"
#include "platform/camera/TouchCamera.h"
#include "platform/scene/Scenes.h"

namespace TouchControl {

void SetEnabled(bool enabled) {
    if (const InstanceCollection* registry = InstanceCollection::Instance) {
        if (TouchCameraInput* input = registry->DragPinchInput()) {
            input->SetEnabled(enabled);
            return;
        }
    }
    for (TouchCameraInput* input : Scenes::FindAll<TouchCameraInput>(true)) input->SetEnabled(enabled);
}

}  // namespace TouchControl
