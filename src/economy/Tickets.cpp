/*
 * Keeps the ticket count in the preferences alone, so a read or a change always works on the saved
 * value.
 */
#include "economy/Tickets.h"

#include <algorithm>

#include "frame/EventManager.h"
#include "platform/core/Math.h"
#include "platform/storage/Prefs.h"

namespace Tickets {

int Amount() { return Prefs::GetInt(kTicketsKey, 0); }

void Add(int amount) {
    Prefs::SetInt(kTicketsKey, std::max(SaturatingAdd(Amount(), amount), 0));
    if (EventManager* bus = EventManager::Instance) bus->TicketUpdated();
}

}  // namespace Tickets
