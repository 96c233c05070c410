#pragma once

class Character;
class Image;

/// Pixels of a portrait's side: sharp on the window's largest avatar at twice the interface scale.
inline constexpr int kAvatarPixels = 192;

/// Shows the character's portrait, a picture of its model, in `image`; nothing when the character names none.
void ShowAvatar(Image& image, const Character& character);
