#pragma once

#include "platform/scene/Component.h"

class CageModel;

/// The shop window. Its tabs and cards come with the shop; the golem's card and tap already reach it here.
class Shop : public Component {
public:
    /// Shows one tab of the window. Filled in with the shop.
    void OpenTab(int /*tab*/) {}
    /// The golem's card has been paid: he wakes up. Closing the window comes with the shop.
    void GetGolem();
    /// A pet's card has been taken: the camera turns to its cage, which opens a second later.
    void GetPet(CageModel& cage, int petId);
    /// A food crate of `amountDrop` falls on the food landing point. Filled in with the shop.
    void SpawnDropFood(int /*amountDrop*/, int /*paidState*/ = 0) {}
};
