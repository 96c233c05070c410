/*
 * Switches the sign between day counter, tap hint with sparkle, and nothing during an outing. Each
 * switch sets all three objects, so no look depends on the one before.
 */
#include "events/ExploredObjectView.h"

#include <string>

#include "platform/text/Localization.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kDayWord = "Main/word_day";

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

void ExploredObjectView::ReadyToOpen() {
    Show(_counter, false);
    Show(_toolTip, true);
    Show(_touchFX, true);
}

void ExploredObjectView::StartRaidView() {
    Show(_counter, false);
    Show(_toolTip, false);
    Show(_touchFX, false);
}

void ExploredObjectView::FinishRaidView() {
    Show(_toolTip, false);
    Show(_counter, true);
    Show(_touchFX, false);
}

// Day 4 gives the localized word, a space and 4; the counter's visibility stays as it is.
void ExploredObjectView::UpdateCounter(int day) {
    if (Text* text = _numDay.Get()) text->SetText(Localization::Get(kDayWord) + " " + std::to_string(day));
}
