#pragma once

#include "platform/scene/Component.h"

class CharactersContainer;
class LoadNextLocation;

/// The final portal: when the last character has gone in, the location ends.
class Portal : public Component {
public:
    /// Left empty, the registry's roster and location switcher.
    Ref<CharactersContainer> characters;
    Ref<LoadNextLocation> locationSwitcher;

    void ShowWinMap();

private:
    void OnEnable() override;
    void OnDisable() override;
    CharactersContainer* Characters() const;

    // The roster listened to while enabled, so that the same one is left.
    Ref<CharactersContainer> _listened;
};

/// An empty marker on the final portal.
class PortalFinishGame : public Component {};
