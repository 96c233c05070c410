#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

/// The handler list behind every `Event`, kept free of the argument types.
class EventHandlers {
public:
    void Clear() { _handlers.reset(); }
    /// The number of handlers whose owner still exists.
    int Count() const;

protected:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;
    struct Handler {
        Life owner;
        void* target = nullptr;
        void (*call)() = nullptr;
        MethodBytes method{};
        std::shared_ptr<void> closure;
    };
    using List = std::vector<Handler>;

    template <class Method>
    static MethodBytes BytesOf(Method method) {
        MethodBytes bytes{};
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }
    void Append(Handler handler);
    void RemoveLast(const Life& owner, const MethodBytes& method);

    // Replaced on every change, so a raise in progress keeps the list it began with.
    std::shared_ptr<const List> _handlers;
};

/// A list of handlers that run at once and in order. One removed during a raise still runs, one added does not, and
/// one whose owner is gone drops out. A handler may take the event's arguments or none.
template <class... Args>
class Event : public EventHandlers {
public:
    template <class Owner, class Class, class Signature>
    void Add(Owner* owner, Signature Class::*method) {
        Call call = [](const Handler& handler, Args... args) {
            Signature Class::*stored;
            std::memcpy(&stored, handler.method.data(), sizeof stored);
            auto* target = static_cast<Class*>(handler.target);
            if constexpr (requires { (target->*stored)(args...); }) {
                (target->*stored)(args...);
            } else {
                (target->*stored)();
            }
        };
        Append({owner->GetLife(), static_cast<Class*>(owner), reinterpret_cast<void (*)()>(call), BytesOf(method), {}});
    }

    /// Takes away one such handler, if there is one.
    template <class Class, class Signature>
    void Remove(const Tracked* owner, Signature Class::*method) {
        RemoveLast(owner->GetLife(), BytesOf(method));
    }

    /// Adds a function that stays for as long as `owner` exists.
    template <class Function>
    void Bind(const Tracked& owner, Function function) {
        Call call = [](const Handler& handler, Args... args) {
            auto& stored = *static_cast<Function*>(handler.closure.get());
            if constexpr (requires { stored(args...); }) {
                stored(args...);
            } else {
                stored();
            }
        };
        Append({owner.GetLife(),
                nullptr,
                reinterpret_cast<void (*)()>(call),
                {},
                std::make_shared<Function>(std::move(function))});
    }

    void Raise(Args... args) const {
        const auto snapshot = _handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.owner.IsAlive()) reinterpret_cast<Call>(handler.call)(handler, args...);
        }
    }

private:
    using Call = void (*)(const Handler&, Args...);
};
