#pragma once

#include "platform/scene/Component.h"

class Joystick;
class KestCameraController;
class KestCharacterContainer;
class KestEnemyContainer;
class KestFadeRenderer;
class ResourceContainer;
class ResourcesCounter;

/// The entry of the joystick scene: its creation step starts every part of the scene, in the order they need.
class Bootstrapper : public Component {
public:
    // Set by the scene.
    Ref<KestCharacterContainer> _characterContainer;
    Ref<KestEnemyContainer> _enemyContainer;
    Ref<ResourceContainer> _resourceContainer;
    Ref<Joystick> _joystick;
    Ref<KestCameraController> _cameraController;
    Ref<KestFadeRenderer> _fadeRenderer;
    Ref<ResourcesCounter> _resourcesCounter;
    Ref<SceneObject> _particleHandler;  // where the hero's tool effects play

private:
    void OnCreate() override;
};
