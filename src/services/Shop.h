#pragma once

#include "platform/scene/Component.h"

/// The shop window. Its tabs and cards come with the shop; the golem's card and tap already reach it here.
class Shop : public Component {
public:
    /// Shows one tab of the window. Filled in with the shop.
    void OpenTab(int /*tab*/) {}
    /// The golem's card has been paid: he wakes up. Closing the window comes with the shop.
    void GetGolem();
    /// A food crate of `amountDrop` falls on the food landing point. Filled in with the shop.
    void SpawnDropFood(int /*amountDrop*/, int /*paidState*/ = 0) {}
};
