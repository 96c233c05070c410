#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A command that cannot be carried out. Its text is the reply's error.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a command: a JSON number, text or truth. Integers and decimals stay apart, as in the text: `3` and
/// `3.0` differ.
using Argument = std::variant<std::int64_t, double, std::string, bool>;

/// A line of a script, read: `["tap","hud/craft"]` is the command "tap" with one argument.
struct Command {
    std::string name;
    std::vector<Argument> arguments;

    int Count() const { return static_cast<int>(arguments.size()); }
    /// Throws a `CommandError` unless there are `least` to `most` arguments.
    void ExpectCount(int least, int most) const;
    bool IsText(int index) const { return std::holds_alternative<std::string>(arguments.at(index)); }
    bool IsInteger(int index) const { return std::holds_alternative<std::int64_t>(arguments.at(index)); }
    bool IsDecimal(int index) const { return std::holds_alternative<double>(arguments.at(index)); }
    /// Either kind of number, as a finite float.
    float Number(int index) const;
    const std::string& Text(int index) const;
    /// An integer that fits an `int`.
    int Integer(int index) const;
};

/// Reads one line: a JSON array whose first element is the command's name, and whose others are numbers, texts or
/// truths. Throws a `CommandError` on anything else.
Command ParseCommand(std::string_view line);

/// The reply lines. `valueJson` is a JSON text; `ToJsonText` makes one that stays valid whatever bytes a text holds.
std::string OkReply(const std::string& valueJson = "null");
std::string ErrorReply(std::string_view error);
