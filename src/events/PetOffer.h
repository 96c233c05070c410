#pragma once

#include "platform/scene/Component.h"

class OpenCloseSelf;
class Text;

/// The pop-up that offers a pet once the player has watched enough ads; closing it leads to the shop's pet tab.
class PetOffer : public Component {
public:
    // Set by the scene.
    Ref<OpenCloseSelf> _openCloseSelf;
    Ref<Text> _amountAds;
    Ref<OpenCloseSelf> _shopWindow;

    int OfferedPet() const { return _id; }

    void Show(int id);
    /// Bound to the pop-up's button.
    void Close();
    /// Opens the shop on its pets' tab.
    void OpenPetCards();

private:
    int _id = 0;
};
