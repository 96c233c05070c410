#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

/// The shortest decimal text of up to seven significant digits: "2", "0.25". Whole numbers come out whole.
std::string ToText(float value);
/// With exactly `decimals` places.
std::string ToText(float value, int decimals);
/// With leading zeros up to `digits`.
std::string Padded(int value, int digits);
/// The text in capitals; letters outside plain Latin stay as they are.
std::string UpperCase(std::string text);
/// The first `count` characters of UTF-8 `text`, never cut inside a character.
std::string FirstCharacters(const std::string& text, std::size_t count);

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> values);

template <class T>
std::string FormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        return ToText(static_cast<float>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        return std::string{value};
    }
}

/// Puts the values in the places of "{0}", "{1}" and so on.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatTexts(pattern, {FormatArgument(values)...});
}
