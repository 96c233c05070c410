#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class AirDrop;

/// Brings back the saved crates at the start and keeps every kind's landing point, which all makers of that kind
/// share so that their crates merge.
class LoadPaidDrop : public Component {
public:
    // Set by the scene; the restore comes with the crates.
    Template<AirDrop> _modelFood;
    Template<AirDrop> _modelCommon;
    Template<AirDrop> _modelForestPack;
    Template<AirDrop> _modelCopter;
    Ref<SceneObject> _landPos_Common;
    Ref<SceneObject> _landPos_Food;
    Ref<SceneObject> _landPos_Copter;
    Ref<SceneObject> _landPos_Lighthouse;
    Ref<SceneObject> _landPos_Forester;
};
