/*
 * Runs the clients' share of a frame, ad loads before notifications, and passes a flush on to the
 * analytics.
 */
#include "platform/clients/Clients.h"

#include "platform/clients/Ads.h"
#include "platform/clients/Analytics.h"
#include "platform/clients/Notifications.h"

namespace Clients {

void Step() {
    Ads::Step();
    Notifications::Step();
}

void Flush() { Analytics::Flush(); }

}  // namespace Clients
