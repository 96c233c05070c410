#pragma once

#include <string>
#include <string_view>

#include "services/BtnShopAbstract.h"

class CageModel;
class LevelPet;
class Slider;

/// A pet's card in the shop: it fills with the watched ads up to the cage's threshold, then offers the pet. Taking it
/// opens the cage; from then on the card says the pet is out.
class PetViewShop : public BtnShopAbstract {
public:
    /// Followed by the pet id: 1 once the pet has been taken.
    static constexpr std::string_view PetShopPref = "PetShop_";

    // Set by the scene.
    Ref<Slider> _slider;
    Ref<Text> _txtBtn;
    Ref<SceneObject> _btnParent;
    Ref<SceneObject> _noTutorInfo;  // shown until the tutorial is done
    Ref<LevelPet> _lvlPet;
    Ref<CageModel> _cage;

    LevelPet* LvlPet() const { return _lvlPet; }
    int PetId() const;
    bool IsTaken() const;

    static std::string TakenKey(int petId);

    void Buy() override;
    void SliderUI();
    void UiAsPurchased();
    void BlockTutor();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
