/*
 * Pins down how Event orders, adds, removes and drops its handlers, above all while a raise is
 * under way. Most rules stand in a table: one parameterised test sets up two listeners, raises the
 * event twice and compares the calls made with the expected lines. Two more tests cover handlers
 * whose owner is destroyed before or during a raise. Owners derive from Tracked, by which the
 * event can tell that they are gone.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"

namespace {

using Lines = std::vector<std::string>;

// Writes each call into a list shared with the other listeners, so the list shows the order across
// all of them. The list is not owned and must outlive the listener.
struct Listener : Tracked {
    Listener(std::string name, Lines& calls) : name(std::move(name)), calls(&calls) {}
    void Heard(int value) { calls->push_back(name + std::to_string(value)); }
    void HeardNothing() { calls->push_back(name); }

    std::string name;
    Lines* calls;
};

// One rule of the handler list: what is done before the first raise and during it, and who is called by that raise
// and by the next.
struct Rule {
    const char* name;
    std::function<void(Event<int>&, Listener& a, Listener& b)> before;
    std::function<void(Event<int>&, Listener& a, Listener& b)> during;  // run by a's handler, on the first raise only
    Lines first;
    Lines second;
};

class EventRules : public testing::TestWithParam<Rule> {};

TEST_P(EventRules, Hold) {
    const Rule& rule = GetParam();
    Lines calls;
    Event<int> event;
    auto a = std::make_unique<Listener>("a", calls);
    auto b = std::make_unique<Listener>("b", calls);
    bool raised = false;
    struct Trigger : Tracked {};
    Trigger trigger;
    // Bound before the rule's own setup, this handler comes first in the event. What a rule does
    // during the raise therefore happens before a or b has been called in it.
    event.Bind(trigger, [&] {
        // The exchange sets the flag and returns its old value, so the action runs in the first
        // raise only. Rules without an action leave the function empty, and calling an empty
        // std::function would throw.
        if (!std::exchange(raised, true) && rule.during) rule.during(event, *a, *b);
    });
    rule.before(event, *a, *b);
    event.Raise(1);
    EXPECT_EQ(calls, rule.first) << rule.name;
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, rule.second) << rule.name;
}

// In the expected lines the letter is the listener and the digit the value raised: "b1" means b
// heard the first raise. HeardNothing adds the letter alone.
const Rule kRules[] = {
    {"handlers run in the order added",
     [](auto& e, auto& a, auto& b) {
         e.Add(&b, &Listener::Heard);
         e.Add(&a, &Listener::Heard);
     },
     {},
     {"b1", "a1"},
     {"b2", "a2"}},
    {"a handler may take no argument",
     [](auto& e, auto& a, auto&) { e.Add(&a, &Listener::HeardNothing); },
     {},
     {"a"},
     {"a"}},
    {"twice added is twice called",
     [](auto& e, auto& a, auto&) {
         e.Add(&a, &Listener::Heard);
         e.Add(&a, &Listener::Heard);
     },
     {},
     {"a1", "a1"},
     {"a2", "a2"}},
    {"a removal takes one",
     [](auto& e, auto& a, auto&) {
         e.Add(&a, &Listener::Heard);
         e.Add(&a, &Listener::Heard);
         e.Remove(&a, &Listener::Heard);
     },
     {},
     {"a1"},
     {"a2"}},
    {"removing an absent one does nothing",
     [](auto& e, auto& a, auto& b) {
         e.Add(&a, &Listener::Heard);
         // Owner and method must both match: the first call has the right method but the wrong
         // listener, the second the reverse, and a stays added.
         e.Remove(&b, &Listener::Heard);
         e.Remove(&a, &Listener::HeardNothing);
     },
     {},
     {"a1"},
     {"a2"}},
    {"one removed during a raise still runs, then no more",
     [](auto& e, auto& a, auto& b) {
         // The removal happens before b's turn, yet b still hears 1, because a raise goes through
         // the handlers it started with. Only the second raise leaves b out.
         e.Add(&a, &Listener::Heard);
         e.Add(&b, &Listener::Heard);
     },
     [](auto& e, auto&, auto& b) { e.Remove(&b, &Listener::Heard); },
     {"a1", "b1"},
     {"a2"}},
    {"one added during a raise runs from the next",
     [](auto& e, auto& a, auto&) { e.Add(&a, &Listener::Heard); },
     [](auto& e, auto&, auto& b) { e.Add(&b, &Listener::Heard); },
     {"a1"},
     {"a2", "b2"}},
    {"cleared during a raise, the raise still finishes",
     [](auto& e, auto& a, auto&) { e.Add(&a, &Listener::Heard); },
     [](auto& e, auto&, auto&) { e.Clear(); },
     {"a1"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Event, EventRules, testing::ValuesIn(kRules));

TEST(Event, AHandlerWhoseOwnerIsGoneDropsOut) {
    Lines calls;
    Event<int> event;
    auto gone = std::make_unique<Listener>("gone", calls);
    Listener stays{"stays", calls};
    event.Add(gone.get(), &Listener::Heard);
    event.Bind(*gone, [&](int value) { calls.push_back("bound" + std::to_string(value)); });
    event.Add(&stays, &Listener::Heard);
    EXPECT_EQ(event.Count(), 3);
    // Both of its handlers, the added method and the bound function, must drop out together, which
    // takes the count from 3 to 1.
    gone.reset();
    event.Raise(5);
    EXPECT_EQ(calls, (Lines{"stays5"}));
    EXPECT_EQ(event.Count(), 1);
}

TEST(Event, AnOwnerDestroyedDuringARaiseIsNotCalledAfterwards) {
    Lines calls;
    Event<> event;
    auto later = std::make_unique<Listener>("later", calls);
    Listener first{"first", calls};
    // Unlike a handler removed during a raise, one whose owner is destroyed must not run any more,
    // since it would call into a dead object. The raise therefore has to check the owner just
    // before each call.
    event.Bind(first, [&] { later.reset(); });
    event.Add(later.get(), &Listener::HeardNothing);
    event.Raise();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
