#pragma once

/// A thing in the world that a tap acts on. Every implementer answers the same two constants for all its instances.
/// `Click` must be safe to call without a tap: the auto-collector calls it on pickups too.
class IClickable {
public:
    virtual ~IClickable() = default;
    /// Among all that one tap's ray meets, the lowest wins; pickups are 1 and 2, characters 14.
    virtual int Priority() const = 0;
    /// True: not tappable while the screen is in hide mode.
    virtual bool ClickableOnlyWithActiveUI() const = 0;
    virtual void Click() = 0;
};
