#pragma once

#include <string>
#include <utility>
#include <vector>

/// A named value in the description of a behaviour state's action.
struct ActionParams {
    ActionParams(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}

    std::string Name;
    std::string Value;
};

/// What a behaviour state did, for reading while the game runs: a message and its values, in order.
struct ActionDescription {
    explicit ActionDescription(std::string message, std::vector<ActionParams> params = {})
        : Message(std::move(message)), ParamsList(std::move(params)) {}

    /// Left empty.
    std::string Time;
    std::string Message;
    std::vector<ActionParams> ParamsList;
};
