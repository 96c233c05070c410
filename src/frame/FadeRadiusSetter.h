#pragma once

#include <string>

#include "platform/scene/Component.h"

class FadingObject;

/// Publishes a zone's centre and size to the shaders as "_Pos{id}" and "_VisDist{id}".
class FadeRadiusSetter : public Component {
public:
    int id = 0;          // the zone's shader slot
    float distance = 1;  // published when the setter follows no zone

    void Init(FadingObject* zone);
    float GetCurrentDistance() const;

private:
    void OnUpdate() override;

    Ref<FadingObject> _fadingObject;
    std::string _distanceId, _posId;
    float _oldDistance = 0;
    bool _init = false;
};
