/*
 * Reveals a text by raising the count of characters its Text may show, a little each update. Play
 * resets the count and Complete ends the run, whether called from outside or by OnUpdate at the
 * last character.
 */
#include "platform/ui/Typewriter.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/timing/Time.h"
#include "platform/ui/Text.h"

namespace {

// Counts characters, not bytes, with the tags left out, since tags are not shown and must take no
// time.
int CharacterCount(const std::string& text) { return static_cast<int>(DecodeUtf8(ParseRichText(text).plain).size()); }

}  // namespace

void Typewriter::OnCreate() {
    _text = Object().Find<Text>();
    if (!_text) throw std::logic_error("A typewriter needs a text on " + Object().Path());
}

void Typewriter::Play(std::string text) {
    // Play may come before OnCreate has run, so the text is looked up here if need be.
    if (!_text) OnCreate();
    _text->SetText(std::move(text));
    _written = 0;
    _writing = true;
    Show(0);
}

void Typewriter::Complete() {
    if (!_writing) return;
    // Cleared before the event is raised, so that a listener may call Play and its new run stands.
    _writing = false;
    _text->SetVisibleCharacters(-1);
    _onTextShown.Raise();
}

void Typewriter::OnUpdate() {
    if (!_writing) return;
    // At 40 characters a second, 0.07 seconds add 2.8, and 2 characters show; the fraction carries
    // over. An empty text completes on the first update.
    _written += _charactersPerSecond * Time::RealDelta();
    if (_written >= static_cast<float>(CharacterCount(_text->Value()))) {
        Complete();
    } else {
        Show(static_cast<int>(std::floor(_written)));
    }
}

void Typewriter::Show(int count) { _text->SetVisibleCharacters(count); }
