/*
 * Fills the pop-up with the stored count of watched ads and leads on to the shop when it closes.
 * Show keeps the pet's id for OfferedPet and writes the text before the window opens. Close goes
 * through OpenPetCards, which opens the shop window and then picks its pet tab.
 */
#include "events/PetOffer.h"

#include "combat/GolemShop.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "services/Shop.h"

void PetOffer::Show(int id) {
    _id = id;
    const int watched = Prefs::GetInt(GolemShop::AdsWatched);
    if (Text* text = _amountAds) {
        text->SetText(Format("{0} <color=#299C00>{1} ", Localization::Get("Windows/Pet_text1"), watched) +
                      Localization::Get("Main/word_ads") + " </color> \n " + Localization::Get("Windows/Pet_text2"));
    }
    if (OpenCloseSelf* window = _openCloseSelf) window->Open();
}

void PetOffer::Close() {
    if (OpenCloseSelf* window = _openCloseSelf) window->Close();
    OpenPetCards();
}

void PetOffer::OpenPetCards() {
    if (OpenCloseSelf* shop = _shopWindow) shop->Open();
    InstanceCollection* registry = InstanceCollection::Instance;
    if (Shop* shop = registry ? registry->Shop().Get() : nullptr) shop->OpenTab(Shop::kPetsTab);
}
