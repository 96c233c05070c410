#pragma once

#include <string>
#include <string_view>

/// Devanagari text from Unicode to the codes of the Kruti Dev font encoding, for a Hindi face that expects them. The
/// short i sign goes before its consonant cluster and the reph after its syllable, as that encoding writes them.
namespace UnicodeToKruti {
std::string Convert(std::string_view text);
}  // namespace UnicodeToKruti
