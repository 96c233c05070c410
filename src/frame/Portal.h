#pragma once

#include "platform/scene/Component.h"

class CharactersContainer;
class LoadNextLocation;

/// The final portal: when the last character has gone in, the location ends.
class Portal : public Component {
public:
    Ref<CharactersContainer> characters;
    Ref<LoadNextLocation> locationSwitcher;

    void ShowWinMap();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// An empty marker on the final portal.
class PortalFinishGame : public Component {};
