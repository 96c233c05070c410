/*
 * Creates the map's RewardManager, ties the night's skip button to a rewarded ad through it, and
 * builds the new world's gift with its window. The night's skip is optional, whereas the
 * registry's screens are needed, because the gift window is put on their object. The gift's claim
 * does not pass through the manager: it calls RewarderForNewWorld directly.
 */
#include "scenes/Rewards.h"

#include <string>

#include "frame/CanvasUIScreens.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "frame/SkipNight.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"
#include "services/RewardManager.h"
#include "services/RewarderForNewWorld.h"

namespace {

constexpr Vec2 kGiftWindow{440, 430};
constexpr Vec2 kGiftSize{120, 120};
constexpr Vec2 kClaimButton{240, 66};
constexpr const char* kSkipPlacement = "btn_skip_night";

/// One part of the gift: its icon over its amount.
void PutGift(SceneObject& row, const std::string& name, const std::string& icon, int amount) {
    // In the 120-unit box the icon covers 8 to 72 from the top and the amount 81 to 115, so the
    // two do not touch.
    SceneObject& gift = Element(row, name, Vec2{0.5f}, Vec2{0}, kGiftSize);
    Element(gift, "icon", {0.5f, 1}, {0, -40}, {64, 64}).Add<Image>(icon, 2);
    Label(Element(gift, "amount", {0.5f, 0}, {0, 22}, {110, 34}), std::to_string(amount), 28);
}

void PutNewWorldGift(SceneObject& root, SceneObject& canvas) {
    SceneObject* page = nullptr;
    // The gift is only claimed: its window has no close button.
    OpenCloseSelf& window = BuildWindowWithoutClose(canvas, "new_world", "Main/new_world_title", kGiftWindow, &page);
    // The rewarder sits on its own object under the root, not inside the window it refers to.
    // PutReturn later searches its root for this component to start it after the offline check.
    RewarderForNewWorld& rewarder = root.AddChild("new world gift").Add<RewarderForNewWorld>();
    rewarder._rewardWindow = window;
    Text& text = Label(Element(*page, "text", {0.5f, 1}, {0, -86}, {380, 60}), "", 22, kPageText, false);
    text.SetKey("Main/new_world_text");
    text.SetWrap(true);
    SceneObject& row = Element(*page, "gifts", {0.5f, 0.5f}, {0, 0}, {400, kGiftSize.y});
    row.Add<Stack>(Stack::Direction::Row, 8);
    // The amounts are taken from the rewarder's fields once, as the window is built; a later
    // change to those fields would not reach these labels. Three gifts of 120 with gaps of 8 take
    // 376 of the row's 400 units.
    PutGift(row, "keys", "🔑", rewarder._keys);
    PutGift(row, "gems", "💎", rewarder._gems);
    PutGift(row, "food", "🍎", rewarder._food);
    Button& claim = TextButton(*page, "claim", "new_world/claim", {0.5f, 0}, {0, 24 + kClaimButton.y / 2}, kClaimButton,
                               Skins::kGreen, "Main/new_world_claim");
    claim._onClick.Add(&rewarder, &RewarderForNewWorld::GetReward);
}

}  // namespace

RewardManager& PutRewards(SceneObject& root, InstanceCollection& registry) {
    RewardManager& rewards = root.AddChild("rewards").Add<RewardManager>();
    if (SkipNight* skip = registry.SkipNight()) {
        // Without a skip, without its button object or without a Button on it, the handler is left
        // out and the rest is still built.
        if (Button* button = skip->btn ? skip->btn->Find<Button>() : nullptr) {
            button->_onClick.Bind(rewards, [&rewards] {
                rewards.SetRewardType(RewardManager::kSkipNight);
                rewards.ShowRewardedAd(kSkipPlacement);
            });
        }
    }
    PutNewWorldGift(root, registry.CanvasUIScreens()->Object());
    return rewards;
}
