#pragma once

/// The service clients' part of the frame loop.
namespace Clients {

/// Answers the ad loads asked for in earlier frames and delivers the notifications that are due.
void Step();
/// Sends what the clients hold, as on pause and quit.
void Flush();

}  // namespace Clients
