/*
 * Keeps the ticket mark in step with the saved ticket count: a delayed routine subscribes to
 * ticket changes and makes the first check itself, and later changes arrive through the event bus
 * until the component is disabled.
 */
#include "services/RewardCallAPlaneView.h"

#include "economy/Tickets.h"
#include "frame/EventManager.h"
#include "platform/storage/Prefs.h"

Routine RewardCallAPlaneView::FollowTickets() {
    co_await Seconds{kFirstCheckDelay};
    if (EventManager* bus = EventManager::Instance) {
        bus->TicketAmountUpdated.Add(this, &RewardCallAPlaneView::TryShowTicketIcon);
    }
    TryShowTicketIcon();
}

void RewardCallAPlaneView::OnDisable() {
    if (EventManager* bus = EventManager::Instance) {
        bus->TicketAmountUpdated.Remove(this, &RewardCallAPlaneView::TryShowTicketIcon);
    }
}

void RewardCallAPlaneView::TryShowTicketIcon() {
    if (SceneObject* mark = _priceTickets) mark->SetActive(Prefs::GetInt(Tickets::kTicketsKey, 0) > 0);
}
