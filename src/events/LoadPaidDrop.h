#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class AirDrop;
struct AirDropReward;
enum class AirDropType : int;
enum class ResourceType : int;

/// Brings back at the start the crates that were still on the ground, each at its kind's landing point, and keeps
/// those points: every maker drops a kind at the same point, so that its crates fall onto each other and merge.
class LoadPaidDrop : public Component {
public:
    // Set by the scene.
    Template<AirDrop> _modelFood;
    Template<AirDrop> _modelCommon;
    Template<AirDrop> _modelForestPack;
    Template<AirDrop> _modelCopter;
    Ref<SceneObject> _landPos_Common;
    Ref<SceneObject> _landPos_Food;
    Ref<SceneObject> _landPos_Copter;
    Ref<SceneObject> _landPos_Lighthouse;
    Ref<SceneObject> _landPos_Forester;

    /// The landing point of a kind of crate.
    SceneObject* LandingPoint(AirDropType kind) const;
    /// The saved amount of one kind and resource.
    static int LoadDrop(AirDropType kind, ResourceType type);
    static void SaveDrop(int amount, AirDropType kind, ResourceType type);

protected:
    void OnStart() override { LoadPaid(); }

private:
    void LoadPaid();
    void GenerateNormalDrop(SceneObject* landing, const Template<AirDrop>& model, AirDropType kind);
    void ClearValuesAmounts();
    AirDropReward AddNewDropItem(int amount, ResourceType type) const;

    int amountFood = 0;
    int amountTree = 0;
    int amountStone = 0;
    int amountIron = 0;
};

/// Makes a crate by the makers' contract: a copy of `model` of `kind`, falling from `start` to `landing` in
/// `fallSeconds` (the template's time when not given), holding `rewards`. The copy sits beside the landing point.
AirDrop& DropCrate(const Template<AirDrop>& model, AirDropType kind, Vec3 start, SceneObject& landing,
                   std::vector<AirDropReward> rewards, std::optional<float> fallSeconds = std::nullopt);
