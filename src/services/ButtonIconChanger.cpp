/*
 * Picks the mark from the stored ticket count: 1 or more gives the ticket, 0 the video mark.
 */
#include "services/ButtonIconChanger.h"

#include "economy/Tickets.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Panel.h"

void ButtonIconChanger::SetIcon() {
    if (Image* icon = _icon) icon->_emoji = Prefs::GetInt(Tickets::kTicketsKey, 0) > 0 ? _ticketIcon : _youTubeIcon;
}
