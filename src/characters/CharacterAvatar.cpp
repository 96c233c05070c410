/*
 * Replaces an image's emoji with the character's portrait, leaving the image as it was without
 * one.
 */
#include "characters/CharacterAvatar.h"

#include "characters/Character.h"
#include "platform/render/Icons.h"
#include "platform/ui/Panel.h"

void ShowAvatar(Image& image, const Character& character) {
    if (character.Avatar.empty()) return;
    image._emoji.clear();
    image._icon = &Icons::Get(character.Avatar, kAvatarPixels);
}
