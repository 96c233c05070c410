#pragma once

/// The player's ticket balance. It outlives a location change; every change is told on the game's event bus.
namespace Tickets {

inline constexpr const char* kTicketsKey = "tickets";

/// The balance, 0 when none was ever saved.
int Amount();
/// Adds to the balance (a negative amount takes away, never below 0), saves it and tells the bus.
void Add(int amount);

}  // namespace Tickets
