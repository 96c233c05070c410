/*
 * Builds the forester's warehouse under the building of its craft, and a grove of its own under
 * the scene root. PutForester finds the site, plants the grove, then adds storage, tap box,
 * manager, view and log pile to a warehouse that stays inactive until their references to one
 * another are filled in. Storage and manager point at each other, and the pile's display points at
 * the storage. The craft's building must exist before the call. The grove adds to the footprints,
 * so navigation has to be built afterwards.
 */
#include "scenes/Forester.h"

#include <string>
#include <vector>

#include "economy/BuildingBase.h"
#include "economy/CraftManager.h"
#include "economy/CraftType.h"
#include "economy/ForesterView.h"
#include "economy/ForesterWarehouseManager.h"
#include "economy/ResourceStorageForester.h"
#include "economy/StorageDisplayQuantityForester.h"
#include "events/AirDrop.h"
#include "frame/PopUp.h"
#include "platform/core/Content.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ModelRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Elements.h"
#include "scenes/Gathering.h"
#include "scenes/Interface.h"

namespace {

constexpr const char* kCraftName = "unique_forester";
// The world canvas over the lodge, in interface units, and metres per unit.
constexpr Vec2 kCanvasSize{240, 150};
// At this scale the canvas is 2.88 metres wide and 1.8 metres high.
constexpr float kCanvasScale = 0.012f;

Vec3 OnGround(Vec2 at) { return {at.x, 0, at.y}; }

// Takes the first craft of that name whose building is set. A matching craft without a building is
// passed over, so it ends in the failure below instead of a null dereference.
BuildingBase& ForesterSite(const CraftManager& crafts, const Data& forester) {
    for (const CraftType& craft : crafts.CraftType()) {
        if (craft.Name == kCraftName && craft.Building) return *craft.Building;
    }
    forester.Fail("the craft table has no site for the forester");
}

/// The log pile beside the lodge, one layer a level of the wood storage, hidden until the warehouse has stock.
void PutLogPile(SceneObject& warehouse, const Data& stock, StorageDisplayQuantityForester& display) {
    stock.AllowOnly({"model", "at", "layers"});
    SceneObject& pile = warehouse.AddChild("log pile", OnGround(stock["at"].Vector2()));
    std::vector<Ref<SceneObject>>* lists[] = {&display._listModels1lvl, &display._listModels2lvl,
                                              &display._listModels3lvl};
    const auto& layers = stock.Items("layers");
    // Checked before the loop, since `level` indexes the three lists above.
    if (layers.size() != 3) stock["layers"].Fail("the pile has one layer for each of the wood storage's three levels");
    for (std::size_t level = 0; level < layers.size(); ++level) {
        const Data& layer = layers[level];
        layer.AllowOnly({"count", "step", "height"});
        const int count = layer["count"].Int();
        if (count < 1) layer["count"].Fail("a layer holds at least one log");
        const float step = layer["step"].Float();
        for (int i = 0; i < count; ++i) {
            // Centres the row on the pile: three logs at a step of 0.4 lie at -0.4, 0 and 0.4,
            // four at -0.6, -0.2, 0.2 and 0.6.
            const Vec3 at{(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step, layer["height"].Float(),
                          0};
            SceneObject& log = pile.AddChild("log " + std::to_string(level) + "." + std::to_string(i), at);
            log.Add<ModelRenderer>(stock["model"].String());
            log.SetActive(false);
            lists[level]->emplace_back(&log);
        }
    }
}

/// The stock label over the lodge and the tooltip above it that asks for a tap; both hidden until they are needed.
ForesterView& PutView(SceneObject& warehouse, float height) {
    SceneObject& canvas = warehouse.AddChild("canvas", Vec3{0, height, 0});
    canvas.SetLocalScale(kCanvasScale);
    canvas.Add<UiRect>(Vec2{0.5f}, Vec2{0}, kCanvasSize, Vec2{0.5f, 0});
    canvas.Add<Canvas>(0, true);
    ForesterView& view = canvas.Add<ForesterView>();

    SceneObject& balance = Element(canvas, "stock", {0.5f, 0}, {0, 24}, {150, 44});
    // Lets a tap on the label through to the world behind it.
    balance.Add<Panel>(PanelStyle::Pill())._catchesTouches = false;
    Element(balance, "icon", {0, 0.5f}, {24, 0}, {34, 34}).Add<Image>("🪵");
    view._txtQuantity = Label(Element(balance, "quantity", {0.5f, 0.5f}, {16, 0}, {96, 34}), "", 24);
    balance.SetActive(false);
    view._storageBalance = &balance;

    // Not a tutorial step: hiding it leaves the tutorial where it is.
    view._popUp = BuildPopUp(canvas, "tooltip", {0.5f, 0}, {0, 100}, {220, 56}, false);
    return view;
}

}  // namespace

ForesterWarehouseManager& PutForester(SceneObject& root, const Data& forester, const Data& gathering,
                                      const CraftManager& crafts, Vec2 centre, float lit, Footprints& footprints) {
    forester.AllowOnly({"grove", "stock", "tap", "label", "drop", "pack"});
    BuildingBase& site = ForesterSite(crafts, forester);

    // Only the lumberjack fells these: they are under no parent that the node registry reads.
    SceneObject& grove = root.AddChild("forester grove");
    for (const Data& tree : forester.Items("grove")) {
        PutResourceNode(grove, tree, gathering, centre, lit, footprints);
    }

    SceneObject& warehouse = site.Object().AddChild("warehouse");
    // Inactive while it is wired, so that no component runs with a reference still unset; the last
    // step before the return turns it on.
    warehouse.SetActive(false);
    ResourceStorageForester& storage = warehouse.Add<ResourceStorageForester>();
    storage._type = ResourceType::Tree;
    storage._icon = "🪵";
    // Read once here, so the site needs its placer before the forester is put.
    storage._aroundPlacer = site._placer;
    // Under the root, so `drop` is in map coordinates, whereas the pile's `at` counts from the
    // warehouse.
    SceneObject& drop = root.AddChild("forester drop", OnGround(forester["drop"].Vector2()));
    storage._pointForDrop = &drop;
    const std::string pack = forester["pack"].String();
    // The model name is captured by value because the function runs after this one has returned.
    // Each call makes a new crate, hidden at first.
    storage._airDrop = [pack](SceneObject& parent) -> AirDrop& {
        SceneObject& crate = parent.AddHiddenChild("forester pack");
        crate.Add<ModelRenderer>(pack);
        return crate.Add<AirDrop>();
    };

    const Data& tap = forester["tap"];
    tap.AllowOnly({"size", "centre"});
    const std::vector<float> size = tap["size"].Floats();
    const std::vector<float> middle = tap["centre"].Floats();
    // Both lengths are checked before the six elements are read below.
    if (size.size() != 3 || middle.size() != 3) tap.Fail("the tap box is a size and a centre of three numbers");
    Collider& collider =
        warehouse.Add<BoxCollider>(Vec3{size[0], size[1], size[2]}, Vec3{middle[0], middle[1], middle[2]});
    collider.SetLayer(Layers::Index("clickable"));
    warehouse.Add<TapTarget>("world/forester");

    ForesterWarehouseManager& manager = warehouse.Add<ForesterWarehouseManager>();
    storage._foresterManager = &manager;
    manager._storage = &storage;
    manager._build = &site;
    manager._treeParent = &grove;
    manager._collider = &collider;
    manager._view = PutView(warehouse, forester["label"].Float());

    StorageDisplayQuantityForester& pile = warehouse.Add<StorageDisplayQuantityForester>();
    pile._resourceStorage = &storage;
    // Fills the display's three lists while the warehouse is still inactive, so they are complete
    // when it is enabled.
    PutLogPile(warehouse, forester["stock"], pile);
    warehouse.SetActive(true);
    return manager;
}
