#pragma once

class Data;
class FlyManager;
class InstanceCollection;
class RewardCallAPlane;
class RewardManager;

/// What the offer panel hands back to the drops.
struct OfferPanel {
    RewardCallAPlane* callAPlane = nullptr;
};

/// The offer panel of the supply plane and of the call-a-plane reward, on the HUD's canvas: a card of the resources and
/// a card of the food, each with its reward button for the plane (codes 6 and 8, "offer/plane_resources",
/// "offer/plane_food") and for the call-a-plane reward (codes 3 and 9, "offer/resources", "offer/food"); its close
/// button sends the plane on. Also the HUD's call-a-plane button "hud/plane" with its daily limit from `callAPlane`,
/// and the call-a-plane offer, which it registers. Put it once the registry holds the screen modes.
OfferPanel PutOfferPanel(InstanceCollection& registry, RewardManager& rewards, FlyManager& planes,
                         const Data& callAPlane);
