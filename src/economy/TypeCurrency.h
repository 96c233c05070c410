#pragma once

#include <optional>
#include <string_view>

/// The soft currencies of the wallet; the number is what the save and the price tables hold.
enum class TypeCurrency : int {
    Gems = 0,
    Free = 1,  // the price of what costs nothing: always payable, no balance
    Keys = 2,
    Energy = 3,
    Res_Pills = 4,
    Res_Potion = 5,
    Res_Rune = 6,
    Res_Scroll = 7
};

/// The currency of a loot pickup as the skill tables name it ("pills", "potion", "rune", "scroll"); none for another
/// name.
constexpr std::optional<TypeCurrency> LootCurrency(std::string_view pickup) {
    if (pickup == "pills") return TypeCurrency::Res_Pills;
    if (pickup == "potion") return TypeCurrency::Res_Potion;
    if (pickup == "rune") return TypeCurrency::Res_Rune;
    if (pickup == "scroll") return TypeCurrency::Res_Scroll;
    return std::nullopt;
}
