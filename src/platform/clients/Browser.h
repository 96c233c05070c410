#pragma once

#include <string>
#include <string_view>

/// Hands web addresses to the desktop's browser.
namespace Browser {

/// An `https` address with a host and nothing that a program could take for an option or a second argument: no
/// spaces, no control characters.
bool IsSafeAddress(std::string_view url);
/// Starts the desktop's opener on it, with no shell in between. False when it is refused or cannot be started.
bool Open(const std::string& url);

}  // namespace Browser
