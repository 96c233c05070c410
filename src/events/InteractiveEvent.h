#pragma once

/// The kind of a world or explorer event; also the roster's global event state.
enum class InteractiveEvent : int {
    Cave = 0,
    Party = 1,
    Excavations = 2,
    Boss = 3,
    Rescue = 4,
    GuardBase = 5,
    Empty = 6
};
