/*
 * Edits the handler list by building a new one and swapping the pointer, never by changing the
 * list in place. Both edits also leave out handlers whose owner is gone; counting merely skips
 * them.
 */
#include "platform/core/Event.h"

#include <algorithm>

int EventHandlers::Count() const {
    if (!_handlers) return 0;
    return static_cast<int>(std::count_if(_handlers->begin(), _handlers->end(),
                                          [](const Handler& handler) { return handler.owner.IsAlive(); }));
}

void EventHandlers::Append(Handler handler) {
    auto list = std::make_shared<List>();
    if (_handlers) {
        list->reserve(_handlers->size() + 1);
        // Handlers whose owner is gone are dropped here, so that a long-lived event does not grow without end.
        for (const Handler& old : *_handlers) {
            if (old.owner.IsAlive()) list->push_back(old);
        }
    }
    list->push_back(std::move(handler));
    _handlers = std::move(list);
}

void EventHandlers::RemoveLast(const Life& owner, const MethodBytes& method) {
    if (!_handlers) return;
    const List& old = *_handlers;
    // Searched from the back, so of several equal handlers the newest goes.
    for (auto found = old.rbegin(); found != old.rend(); ++found) {
        // A bound function has no method to compare, so it is passed over.
        if (found->closure || !(found->owner == owner) || found->method != method) continue;
        auto list = std::make_shared<List>();
        list->reserve(old.size() - 1);
        // A reverse iterator's base lies one past its element: for index 2 the base is 3, and
        // stepping on first gives 2.
        const auto removed = std::next(found).base();
        for (auto at = old.begin(); at != old.end(); ++at) {
            if (at != removed && at->owner.IsAlive()) list->push_back(*at);
        }
        _handlers = std::move(list);
        return;
    }
}
