#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

/// A shared note of whether something still exists.
class Life {
public:
    Life() = default;
    Life(const Life& other) : _record(other._record) {
        if (_record) ++_record->holders;
    }
    Life(Life&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }
    ~Life() {
        if (_record) Release();
    }

    bool IsAlive() const { return _record && _record->alive; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    struct Record {
        int holders = 1;
        bool alive = true;
    };
    void Release();

    Record* _record = nullptr;
};

/// The base of everything that a `Ref` can point to or that can listen to an `Event`.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    const Life& GetLife() const { return _life; }

private:
    Life _life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that does not own: empty once its target is destroyed. Using an empty one throws.
/// `T` may be merely declared where a `Ref<T>` is a member, and may be an interface of a `Tracked` class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : _target(target) {
        if (target) _life = LifeOf(*target);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        if (!_life.IsAlive()) ThrowEmptyRef(typeid(T**));
        return *_target;
    }
    T* operator->() const { return &**this; }

private:
    template <class U>
    static const Life& LifeOf(const U& target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return static_cast<const Tracked&>(target).GetLife();
        } else {
            return dynamic_cast<const Tracked&>(target).GetLife();
        }
    }

    T* _target = nullptr;
    Life _life;
};
