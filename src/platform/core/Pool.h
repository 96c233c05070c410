/*
 * Lends out existing items and calls the create function only when no free one is left. `Get` and
 * `Release` work on one list of weak references, used as a stack, and run the optional steps as an
 * item leaves or comes back.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/core/Ref.h"

/// Reusable things. The scene owns them; the pool only remembers which are free, and hands out the last released.
template <class T>
class Pool {
public:
    using Step = std::function<void(T&)>;

    Pool() = default;
    explicit Pool(std::function<T&()> create, Step onGet = {}, Step onRelease = {})
        : _create(std::move(create)), _onGet(std::move(onGet)), _onRelease(std::move(onRelease)) {}

    T& Get() {
        T& item = TakeOrCreate();
        if (_onGet) _onGet(item);
        return item;
    }

    /// Throws when the item is already free.
    void Release(T& item) {
        if (IsFree(item)) throw std::logic_error("released to its pool twice");
        if (_onRelease) _onRelease(item);
        // At 10000 free items the released one is not recorded, so `Get` cannot hand it out again.
        if (_free.size() < kMostKept) _free.emplace_back(item);
    }

    bool IsFree(const T& item) const {
        return std::any_of(_free.begin(), _free.end(), [&](const Ref<T>& free) { return free.Get() == &item; });
    }
    int FreeCount() const { return static_cast<int>(_free.size()); }

private:
    static constexpr std::size_t kMostKept = 10000;

    T& TakeOrCreate() {
        // An item destroyed while free leaves an empty reference, which is dropped here until a
        // living one turns up.
        while (!_free.empty()) {
            T* item = _free.back().Get();
            _free.pop_back();
            if (item) return *item;
        }
        return _create();
    }

    std::function<T&()> _create;
    Step _onGet;
    Step _onRelease;
    std::vector<Ref<T>> _free;
};
