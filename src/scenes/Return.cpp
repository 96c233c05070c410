/*
 * Builds what meets a returning player: an OfflineReward with its limits and crate table, a window
 * with two columns to claim from, and the objects behind the notifications. PutReturn drives it
 * all and makes the OfflineReward first, because PutScreen binds a claim button to it; the screen
 * and the notifications are then linked back into it. The plain claim calls OfflineReward
 * directly, while the crate claim goes through RewardManager and a rewarded ad. Numbers, model
 * names and icon names from the two YAML files are checked while the scene is built, so a bad
 * entry is reported at its own place and not when a player comes back.
 */
#include "scenes/Return.h"

#include <array>
#include <map>
#include <string>

#include "economy/ResourceType.h"
#include "events/GenerateTableDrop.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Content.h"
#include "platform/render/Icons.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"
#include "scenes/ShopWindow.h"
#include "services/AndroidNotifications.h"
#include "services/AskNotificationsPermissions.h"
#include "services/NotificationCreater.h"
#include "services/OfflineReward.h"
#include "services/OfflneUIScreen.h"
#include "services/RewardManager.h"
#include "services/RewarderForNewWorld.h"

namespace {

constexpr const char* kOfflineContent = "services/offline.yaml";
constexpr const char* kNotificationsContent = "services/notifications.yaml";
constexpr const char* kCratePlacement = "btn_offline_crate";

// The screen, in units at 540 wide.
constexpr Vec2 kWindowSize{500, 516};
constexpr Vec2 kColumnSize{226, 380};
constexpr float kColumnGap = 12;
constexpr float kColumnsTop = -104;
constexpr float kPictureHeight = 104;
constexpr float kRowHeight = 36;
constexpr Vec2 kClaimButton{196, 60};
constexpr int kIconPixels = 128;
constexpr Color kCardLine = Color::Hex(0xE2BF86);

// The rows in the order of the earnings, each with the icon of its counter.
struct RowKind {
    // The position in kRows is also the position in the screen's row arrays, since PutColumn fills
    // `rows[i]` from `kRows[i]`. Both hold four entries, so a new resource needs the size changed
    // in kRows, in PutColumn's parameter and in the screen's two arrays together.
    ResourceType type;
    const char* name;
    const char* icon;
};
constexpr std::array<RowKind, 4> kRows{{{ResourceType::Tree, "wood", "🪵"},
                                        {ResourceType::Stone, "stone", "🪨"},
                                        {ResourceType::Food, "food", "🍎"},
                                        {ResourceType::Iron, "iron", "🔩"}}};

/// The sky-blue frame along the top of a column with a model's picture in it.
void PutPicture(SceneObject& column, const std::string& model, const Data& at) {
    // Checked before anything is drawn, and reported at the `pictures` entry that names the model,
    // which is why `at` is passed down from PutScreen through PutColumn.
    if (!Content::Exists("models/" + model + ".yaml")) at.Fail("no model " + model);
    SceneObject& frame =
        Element(column, "picture", {0.5f, 1}, {0, -8 - kPictureHeight / 2}, {kColumnSize.x - 16, kPictureHeight});
    PanelStyle sky = Gradient(Color::Hex(0xCDEEFF), Color::Hex(0x8FD0F5), 14);
    sky.outline = 2;
    sky.outlineColor = kCardLine;
    frame.Add<Panel>(sky)._catchesTouches = false;
    Filled(frame, "icon", 4).Add<Image>(Icons::Get(model, kIconPixels));
}

/// A white column of the screen: its picture, its title, a line for each resource it pays, hidden until filled.
SceneObject& PutColumn(SceneObject& page, const std::string& name, float x, const std::string& titleKey,
                       const std::string& model, const Data& at, std::array<OfflineRow, 4>& rows) {
    // Positions are centres, so half the height is taken off the top edge: -104 - 190 = -294 puts
    // the column between 104 and 484 units below the top of the page.
    SceneObject& column = Element(page, name, {0.5f, 1}, {x, kColumnsTop - kColumnSize.y / 2}, kColumnSize);
    column.Add<Panel>(WhiteCard());
    PutPicture(column, model, at);
    Label(Element(column, "title", {0.5f, 1}, {0, -kPictureHeight - 28}, {kColumnSize.x - 16, 28}), "", 21, kPageText,
          false)
        .SetKey(titleKey);
    // The block has room for all four rows, 4 * 36 = 144 units, and is centred at -104 - 48 - 72 =
    // -224. It therefore ends 296 below the column's top, 10 above the claim button, whose top
    // edge is at 380 - 74 = 306.
    SceneObject& lines = Element(column, "amounts", {0.5f, 1}, {0, -kPictureHeight - 48 - 2 * kRowHeight},
                                 {kColumnSize.x - 40, 4 * kRowHeight});
    // The stack is aligned to the top, so when just some of the resources are paid, their rows
    // gather under the title and the free space stays at the bottom.
    lines.Add<Stack>(Stack::Direction::Column, 0)._alignment = {0.5f, 1};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        SceneObject& line = Element(lines, kRows[i].name, {0.5f, 1}, {0, 0}, {kColumnSize.x - 40, kRowHeight});
        Element(line, "icon", {0, 0.5f}, {30, 0}, {30, 30}).Add<Image>(kRows[i].icon, 1.5f);
        // The first 60 is the left edge of the text and the second is half its width of 120,
        // because the position is the centre. The icon ends at 45, which leaves 15 units between
        // them.
        Text& amount = Label(Element(line, "amount", {0, 0.5f}, {60 + 60, 0}, {120, 30}), "", 22, kPageText, false);
        amount.SetAlignment(HorizontalAlign::Left);
        line.SetActive(false);
        // The screen keeps pointers to the line and its text: the line to show or hide, the text
        // to fill. Both belong to the scene, and the screen only refers to them.
        rows[i] = {&line, &amount};
    }
    return column;
}

// Fills the window "offline" with two columns built alike by PutColumn: the left one fills
// `_normalRows`, the right one `_extraRows`. `offline` must already exist, because the plain claim
// is bound to its address.
OfflneUIScreen& PutScreen(const Hud& hud, const Data& pictures, OfflineReward& offline) {
    pictures.AllowOnly({"earned", "crate"});
    SceneObject* page = nullptr;
    OpenCloseSelf& window = BuildWindow(*hud.canvas, "offline", "Windows/Offline_title", kWindowSize, &page);
    // Only the two claims leave the screen: a close would throw the earnings away.
    for (const auto& child : window._obj->Children()) {
        // The close button is found by its name among the window's direct children, so renaming it
        // or nesting it deeper in BuildWindow would bring it back on this screen.
        if (child->Name() == "close") child->SetActive(false);
    }
    OfflneUIScreen& screen = window.Object().Add<OfflneUIScreen>();
    screen._window = window;

    Text& text = Label(Element(*page, "text", {0.5f, 1}, {0, -62}, {440, 64}), "", 21, kPageText, false);
    text.SetWrap(true);
    text.SetKey("Windows/Offline_text");
    // Half a column plus half the gap, (226 + 12) / 2 = 119, so the columns stand at -119 and 119
    // and take 464 of the window's 500 units.
    const float x = (kColumnSize.x + kColumnGap) / 2;
    SceneObject& earned = PutColumn(*page, "earned", -x, "Windows/Offline_earned", pictures["earned"].String(),
                                    pictures["earned"], screen._normalRows);
    SceneObject& crate = PutColumn(*page, "with crate", x, "Windows/Offline_with_crate", pictures["crate"].String(),
                                   pictures["crate"], screen._extraRows);
    const Vec2 buttonAt{0, 14 + kClaimButton.y / 2};
    Button& claim = TextButton(earned, "claim", "offline/claim", {0.5f, 0}, buttonAt, kClaimButton, Skins::kGreen,
                               "Windows/Offline_claim");
    claim._onClick.Add(&offline, &OfflineReward::ClaimNormalReward);
    Button& extra = TextButton(crate, "claim crate", "offline/claim_crate", {0.5f, 0}, buttonAt, kClaimButton,
                               Skins::kPurple, "Windows/Offline_claim_crate");
    // A watched ad pays for the crate.
    PlayMark(extra.Object(), {1, 1}, {-6, -6}, 30);
    extra._onClick.Bind(screen, [] {
        // The manager is looked up at the tap and not while the window is built, so PutRewards may
        // run before or after this. With no manager the tap does nothing.
        if (RewardManager* rewards = RewardManager::instance) {
            // The type has to be set before the ad is asked for, since the call that shows the ad
            // passes only the placement and says nothing about what is to be paid.
            rewards->SetRewardType(RewardManager::kOfflineDrop);
            rewards->ShowRewardedAd(kCratePlacement);
        }
    });
    return screen;
}

// Reads one notification. A timed row must give `hours` of at least 1; an untimed one does not
// list that key as allowed and gets 0 hours. The icon is a key of the `icons` map, not a model
// name.
NotificationRow ReadRow(const Data& row, const Data& icons, bool timed) {
    if (timed) {
        row.AllowOnly({"id", "hours", "title", "text", "icon"});
    } else {
        row.AllowOnly({"id", "title", "text", "icon"});
    }
    NotificationRow read{row["id"].Int(), timed ? row["hours"].Int() : 0, row["title"].String(), row["text"].String(),
                         row["icon"].String()};
    if (!icons.Has(read.largeIcon)) row["icon"].Fail("no icon " + read.largeIcon);
    if (timed && read.afterHours < 1) row["hours"].Fail("a notification comes an hour after the start at the soonest");
    return read;
}

// Puts three components on one object and links them in a chain: the returned permission front
// holds the device side, which holds the creater with its rows. They are made from the far end, so
// each link has its target when it is set.
AskNotificationsPermissions& PutNotifications(SceneObject& root) {
    const Data& data = Content::Load(kNotificationsContent);
    data.AllowOnly({"smallIcon", "icons", "firstStart", "storageReminder"});
    const Data& icons = data["icons"];
    for (const Data& icon : icons.Items()) {
        if (!Content::Exists("models/" + icon.String() + ".yaml")) icon.Fail("no model " + icon.String());
    }
    SceneObject& object = root.AddChild("notifications");
    NotificationCreater& creater = object.Add<NotificationCreater>();
    creater._smallIcon = data["smallIcon"].String();
    if (!icons.Has(creater._smallIcon)) data["smallIcon"].Fail("no icon " + creater._smallIcon);
    for (const Data& row : data.Items("firstStart")) creater._firstStartRows.push_back(ReadRow(row, icons, true));
    creater._delayStorageRow = ReadRow(data["storageReminder"], icons, false);
    // The reminder's id comes from the content but must equal the constant in the code, so the two
    // cannot drift apart unnoticed when the YAML is edited.
    if (creater._delayStorageRow.id != NotificationCreater::kDelayStorageId)
        data["storageReminder"]["id"].Fail("the storage reminder is number 100");

    AndroidNotifications& device = object.Add<AndroidNotifications>();
    device._nCreater = creater;
    AskNotificationsPermissions& front = object.Add<AskNotificationsPermissions>();
    front._androidNotifications = device;
    return front;
}

}  // namespace

void PutReturn(SceneAssembly& assembly, const Hud& hud, InstanceCollection& registry) {
    const Data& data = Content::Load(kOfflineContent);
    data.AllowOnly({"fullMinutes", "leastMinutes", "crateTable", "pictures"});
    SceneObject& object = assembly.root.AddChild("offline earnings");
    OfflineReward& offline = object.Add<OfflineReward>();
    offline._totalMinsForFullReward = data["fullMinutes"].Int();
    offline._timeMinRewardForOffline = data["leastMinutes"].Int();
    // The full time must be at least 1 minute, while the least absence may be 0. The two are not
    // compared with each other here.
    if (offline._totalMinsForFullReward < 1) data["fullMinutes"].Fail("a storage fills in a minute at the soonest");
    if (offline._timeMinRewardForOffline < 0) data["leastMinutes"].Fail("an absence cannot be shorter than 0");
    offline._generateTable = ReadCrateTable(object, data["crateTable"]);
    offline._offlineUI = PutScreen(hud, data["pictures"], offline);
    offline._notifCentral = PutNotifications(assembly.root);
    registry._offlineReward = offline;
    // After the storages, the buffs and the crafts have read the save.
    assembly.startLast.push_back(&offline);
    // The new world's gift opens its window after the offline check has cleared the open-window flag.
    if (RewarderForNewWorld* gift = assembly.root.FindInChildren<RewarderForNewWorld>(true)) {
        // The gift must already be in the tree for this search, so PutRewards has to run before
        // PutReturn on the same root. A tree without a gift just leaves the offline check as the
        // last entry added here.
        assembly.startLast.push_back(gift);
    }
}
