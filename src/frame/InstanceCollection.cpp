/*
 * Lets one registry stand; a duplicate destroys its own object and leaves tweens running.
 */
#include "frame/InstanceCollection.h"

void InstanceCollection::OnCreate() {
    if (Instance && Instance.Get() != this) {
        Object().Destroy();
        return;
    }
    Instance = this;
}

void InstanceCollection::OnDestroy() {
    if (Instance.Get() == this) Tweens::KillAll();
}
