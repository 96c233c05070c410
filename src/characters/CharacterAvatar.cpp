#include "characters/CharacterAvatar.h"

#include "characters/Character.h"
#include "platform/render/Icons.h"
#include "platform/ui/Panel.h"

void ShowAvatar(Image& image, const Character& character) {
    if (character.Avatar.empty()) return;
    const Icon& icon = Icons::Get(character.Avatar, kAvatarPixels);
    image._emoji.clear();
    image._texture = icon.texture;
    image._textureSize = Vec2{static_cast<float>(icon.size)};
}
