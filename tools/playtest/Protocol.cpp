/*
 * Turns one script line into a `Command`, and a result or an error back into one line of JSON.
 * `ParseCommand` checks only the line's shape and each element's kind; how many arguments a
 * command takes, and which kinds, is checked later through `ExpectCount` and the typed getters.
 * Each refusal made here is a `CommandError` whose text can go straight into `ErrorReply`.
 */
#include "playtest/Protocol.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

// The JSON library stores a whole number without a minus sign as unsigned, so `3` takes the
// unsigned case and `-3` the signed one; both end as `std::int64_t`.
Argument ToArgument(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::number_integer: return value.get<std::int64_t>();
        case nlohmann::json::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            // Without this test the cast would turn 9223372036854775808 into a negative number;
            // one less still passes.
            if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                throw CommandError("a number is too large: " + value.dump());
            }
            return static_cast<std::int64_t>(number);
        }
        case nlohmann::json::value_t::number_float: return value.get<double>();
        case nlohmann::json::value_t::string: return value.get<std::string>();
        case nlohmann::json::value_t::boolean: return value.get<bool>();
        default: throw CommandError("an argument is neither a number, a text nor a truth: " + value.dump());
    }
}

}  // namespace

// The plural follows `most`: limits 1 and 2 with three arguments give "takes 1 to 2 arguments, not
// 3".
void Command::ExpectCount(int least, int most) const {
    if (Count() >= least && Count() <= most) return;
    const std::string wanted =
        least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
    throw CommandError(name + " takes " + wanted + " argument" + (most == 1 ? "" : "s") + ", not " +
                       std::to_string(Count()));
}

float Command::Number(int index) const {
    // A missing argument makes `at` throw `std::out_of_range`, not a `CommandError`, so check the
    // count first.
    const Argument& argument = arguments.at(index);
    double value = 0;
    if (const auto* integer = std::get_if<std::int64_t>(&argument)) {
        value = static_cast<double>(*integer);
    } else if (const auto* decimal = std::get_if<double>(&argument)) {
        value = *decimal;
    } else {
        throw CommandError(name + ": argument " + std::to_string(index + 1) + " must be a number");
    }
    // Checked while still a double, because casting a value such as 1e39 to float is undefined.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        throw CommandError(name + ": argument " + std::to_string(index + 1) + " is out of range");
    }
    return static_cast<float>(value);
}

const std::string& Command::Text(int index) const {
    if (const auto* text = std::get_if<std::string>(&arguments.at(index))) return *text;
    throw CommandError(name + ": argument " + std::to_string(index + 1) + " must be a text");
}

// Goes by the stored kind, not the value, so `3.0` is refused although it is whole.
int Command::Integer(int index) const {
    const auto* integer = std::get_if<std::int64_t>(&arguments.at(index));
    if (!integer) throw CommandError(name + ": argument " + std::to_string(index + 1) + " must be an integer");
    if (*integer < std::numeric_limits<int>::min() || *integer > std::numeric_limits<int>::max()) {
        throw CommandError(name + ": argument " + std::to_string(index + 1) + " is out of range");
    }
    return static_cast<int>(*integer);
}

Command ParseCommand(std::string_view line) {
    // The `false` makes bad JSON come back as a discarded value instead of an exception.
    const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    if (parsed.is_discarded()) throw CommandError("not JSON: " + std::string(line.substr(0, 80)));
    // `empty` must be tested before `front`, which is undefined on an empty array.
    if (!parsed.is_array() || parsed.empty() || !parsed.front().is_string()) {
        throw CommandError("a command is a JSON array that begins with its name, like [\"wait\",1]");
    }
    Command command{parsed.front().get<std::string>(), {}};
    for (std::size_t i = 1; i < parsed.size(); ++i) command.arguments.push_back(ToArgument(parsed[i]));
    return command;
}

// Pasted in unchecked, so a text must arrive already quoted and escaped.
std::string OkReply(const std::string& valueJson) { return R"({"ok":true,"value":)" + valueJson + "}"; }

std::string ErrorReply(std::string_view error) {
    // Replace, not throw, on text that is not UTF-8: the reply must always be one valid line.
    return nlohmann::ordered_json{{"ok", false}, {"error", error}}.dump(-1, ' ', false,
                                                                        nlohmann::json::error_handler_t::replace);
}
