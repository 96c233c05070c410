/*
 * Builds the window that offers resources and food by plane, and the HUD button that opens it. One
 * AirDropUICanvas holds both cards and is shared by the FlyManager and the RewardCallAPlane
 * created here, so the two work on the same rows and buttons. A reward button first sets its code
 * on the RewardManager and then asks for the rewarded ad. The registry must already hold its
 * CanvasUIScreens with `_safeZoneDisplay` set, because the window is built on that canvas and the
 * HUD button on that display. Rows, reward buttons and the ticket mark are built hidden.
 */
#include "scenes/OfferPanel.h"

#include <string>
#include <vector>

#include "economy/CraftEffect.h"
#include "economy/CraftManager.h"
#include "events/AirDropUICanvas.h"
#include "events/FlyManager.h"
#include "events/PlaneBtn.h"
#include "frame/CanvasUIScreens.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/core/Content.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "scenes/Elements.h"
#include "scenes/Hud.h"
#include "scenes/Interface.h"
#include "services/RewardCallAPlane.h"
#include "services/RewardCallAPlaneView.h"
#include "services/RewardManager.h"

namespace {

// The panel, in units at 540 wide.
constexpr Vec2 kWindowSize{470, 560};
constexpr Vec2 kCardSize{420, 196};
// Three rows with gaps of 10 take 3 * 118 + 2 * 10 = 374, which fits the 396 that a card leaves
// for its line.
constexpr Vec2 kRowSize{118, 58};
constexpr Vec2 kRewardButton{220, 60};
// Top edges of the cards, measured down from the top of the page. A card is 196 high, so the first
// ends at -292, 20 above the second; a taller card needs both values moved.
constexpr float kResourcesCardTop = -96;
constexpr float kFoodCardTop = -312;
constexpr int kResourceRows = 3;  // wood, stone and iron; food has its own card
// The HUD's call-a-plane button: on the right, under the loot's toggle and its counters.
constexpr Vec2 kSideButton{68, 68};
// The position is that of the button's centre: -12 - 34 = -46 keeps a margin of 12 to the right
// edge.
constexpr Vec2 kPlaneButtonAt{-12 - kSideButton.x / 2, -420};
constexpr Vec2 kHintSize{220, 64};
constexpr const char* kPlaneLimitKey = "plane_btn_ads";
constexpr const char* kPlaneLimitHint = "Main/plane_limit";
constexpr const char* kPlacementPlane = "btn_plane";
constexpr const char* kPlacementOffer = "btn_call_plane";
constexpr Color kCardLine = Color::Hex(0xE2BF86);

PanelStyle Card() {
    PanelStyle style = Gradient(Color::Hex(0xFFFFFF), Color::Hex(0xFFF3DC), 18);
    style.outline = 2;
    style.outlineColor = kCardLine;
    return style;
}

/// A row of an offer: the resource's icon over its amount, hidden until the offer fills it.
AirDropUICanvasArray PutRow(SceneObject& line, const std::string& name) {
    SceneObject& row = Element(line, name, Vec2{0.5f}, Vec2{0}, kRowSize);
    SceneObject& holder = Element(row, "icon holder", {0, 0.5f}, {26, 0}, {50, 50});
    Image& icon = Filled(holder, "icon").Add<Image>("", 2);
    // The label is placed by its centre: 52 is its left edge and 32 half its width, so it spans 52
    // to 116 in a row 118 wide, just right of the icon, which ends at 51.
    Text& amount = Label(Element(row, "amount", {0, 0.5f}, {52 + 32, 0}, {64, 40}), "", 26, kPageText, false);
    amount.SetAlignment(HorizontalAlign::Left);
    row.SetActive(false);
    // The row itself is not handed out. It is the inactive parent of both parts, so neither shows
    // until the row is turned on.
    return {&icon, &amount};
}

/// A reward button that pays `code` through the dispatcher, hidden until the panel opens in its mode.
SceneObject& PutRewardButton(SceneObject& card, const std::string& target, int code, const char* placement,
                             RewardManager& rewards, std::vector<Ref<SceneObject>>& youTube) {
    Button& button = TextButton(card, target, target, {0.5f, 0}, {0, 14 + kRewardButton.y / 2}, kRewardButton,
                                Skins::kGreen, "Main/offer_take");
    // The code has to be set before the ad is asked for, as ShowRewardedAd receives only the
    // placement. `placement` is captured as a bare pointer, so it must outlive the button; the
    // constants above do.
    button._onClick.Bind(rewards, [&rewards, code, placement] {
        rewards.SetRewardType(code);
        rewards.ShowRewardedAd(placement);
    });
    // The watch-a-video mark that a paid reward would carry; every reward here is free, so it stays hidden.
    SceneObject& mark = Element(button.Object(), "video mark", {0, 0.5f}, {24, 0}, {28, 28});
    mark.Add<Image>("▶️", 1.5f);
    youTube.emplace_back(&mark);
    button.Object().SetActive(false);
    return button.Object();
}

// `top` is the card's upper edge, while Element takes the centre, hence the half height: -96
// becomes -194 for the resources card.
SceneObject& PutCard(SceneObject& page, const std::string& name, float top, const std::string& titleKey) {
    SceneObject& card = Element(page, name, {0.5f, 1}, {0, top - kCardSize.y / 2}, kCardSize);
    card.Add<Panel>(Card());
    Label(Element(card, "title", {0.5f, 1}, {0, -22}, {380, 30}), "", 22, kPageText, false).SetKey(titleKey);
    return card;
}

/// The HUD's button that opens the call-a-plane offer, with its daily limit and the limit's hint.
SceneObject& PutPlaneButton(SceneObject& hudRoot, RewardCallAPlane& offer, const Data& callAPlane) {
    SceneObject& holder = Element(hudRoot, "plane button", {1, 1}, kPlaneButtonAt, kSideButton);
    Button& button =
        IconButton(holder, "button", "hud/plane", Vec2{0.5f}, Vec2{0}, kSideButton, Skins::kOrange, "✈️", "");
    button._onClick.Add(&offer, &RewardCallAPlane::ShowAdsUI);
    PlaneBtn& limit = holder.Add<PlaneBtn>();
    // The limit is given the whole holder, which carries both the button and the hint.
    limit._btn = holder;
    limit._btnIdPref = kPlaneLimitKey;
    limit._limitWatch = callAPlane["limit"].Int();
    // A limit of 0 or less is rejected as a data error.
    if (limit._limitWatch < 1) callAPlane["limit"].Fail("the day allows one plane at least");
    limit._txtHint = kPlaneLimitHint;
    // Left of the button: the centre at -118 and a width of 220 make the hint span -228 to -8,
    // leaving a gap of 8.
    limit._hint = BuildPopUp(holder, "limit hint", {0, 0.5f}, {-kHintSize.x / 2 - 8, 0}, kHintSize, false);
    offer._adsLimit = limit;
    return holder;
}

}  // namespace

OfferPanel PutOfferPanel(InstanceCollection& registry, RewardManager& rewards, FlyManager& planes,
                         const Data& callAPlane) {
    // Only `limit` is read here, in PutPlaneButton; the two amounts are merely accepted as valid
    // keys.
    callAPlane.AllowOnly({"limit", "amounts", "foodAmounts"});
    CanvasUIScreens& screens = *registry.CanvasUIScreens();
    SceneObject& canvas = screens.Object();

    SceneObject* page = nullptr;
    // BuildWindow also sets `page`, which the cards below dereference.
    OpenCloseSelf& window = BuildWindow(canvas, "offer", "Main/offer_title", kWindowSize, &page);
    AirDropUICanvas& panel = window.Object().Add<AirDropUICanvas>();
    panel._openClose = window;
    // The close button also sends a waiting plane on.
    if (Button* close = window._obj->FindDescendant("close")->Find<Button>()) {
        close->_onClick.Add(&planes, &FlyManager::CloseAdsUI);
    }

    SceneObject& resources = PutCard(*page, "resources", kResourcesCardTop, "Main/offer_resources");
    SceneObject& line = Element(resources, "rows", {0.5f, 0.5f}, {0, 12}, {kCardSize.x - 24, kRowSize.y});
    line.Add<Stack>(Stack::Direction::Row, 10);
    for (int i = 0; i < kResourceRows; ++i)
        panel.airDropUICanvasarrays.push_back(PutRow(line, "row " + std::to_string(i)));
    SceneObject& food = PutCard(*page, "food", kFoodCardTop, "Main/offer_food");
    SceneObject& foodLine = Element(food, "rows", {0.5f, 0.5f}, {0, 12}, {kCardSize.x - 24, kRowSize.y});
    foodLine.Add<Stack>(Stack::Direction::Row, 10);
    panel._foodAirCanvas = PutRow(foodLine, "row");
    panel._foodPanel = food;

    // Each card gets two reward buttons in the same spot, one for a plane's crate and one for a
    // called plane. They differ in code and placement, and would cover each other if both were
    // shown.
    panel._btnPlane = PutRewardButton(resources, "offer/plane_resources", RewardManager::kPlaneCrate, kPlacementPlane,
                                      rewards, panel._youTube);
    panel._btnPlaneFood = PutRewardButton(food, "offer/plane_food", RewardManager::kPlaneFoodCrate, kPlacementPlane,
                                          rewards, panel._youTube);
    panel._btnAdButton = PutRewardButton(resources, "offer/resources", RewardManager::kCallAPlane, kPlacementOffer,
                                         rewards, panel._youTube);
    panel._btnAdButtonFood =
        PutRewardButton(food, "offer/food", RewardManager::kCallAPlaneFood, kPlacementOffer, rewards, panel._youTube);
    planes._uiAds = panel;

    // The ticket mark of the call-a-plane reward, for a player who holds tickets.
    SceneObject& ticket = Element(*panel._btnAdButton, "ticket mark", {1, 0.5f}, {-24, 0}, {28, 28});
    ticket.Add<Image>(kTicketMark, 1.5f);
    ticket.SetActive(false);
    panel._ticketUi.emplace_back(&ticket);
    RewardCallAPlaneView& view = window._obj->Add<RewardCallAPlaneView>();
    // The same mark is also in the panel's `_ticketUi`, so panel and view both refer to one
    // object, and only the called plane's resources button carries it.
    view._priceTickets = ticket;

    SceneObject& offerObject = screens.Object().AddChild("call a plane");
    RewardCallAPlane& offer = offerObject.Add<RewardCallAPlane>();
    offer._uiAds = panel;
    registry._rewardCallAPlane = offer;
    // Built after the offer, since the click handler and the daily limit are both attached to it.
    SceneObject& planeButton = PutPlaneButton(*screens._safeZoneDisplay, offer, callAPlane);
    // The first far tower brings the button out.
    if (CraftManager* crafts = registry.CraftManager().Get()) {
        // The button is linked only if the craft manager and its effect are already in place;
        // otherwise this step is skipped without an error, so the order of assembly matters.
        if (CraftEffect* effects = crafts->_craftEffect.Get()) effects->_airdropBtn = planeButton;
    }
    return {&offer};
}
