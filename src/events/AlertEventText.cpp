/*
 * Writes the title, if a text is set, and toggles the object.
 */
#include "events/AlertEventText.h"

#include "platform/ui/Text.h"

void AlertEventText::Show(const std::string& title) {
    if (Text* text = _alertText) text->SetText(title);
    Object().SetActive(true);
}

void AlertEventText::Hide() { Object().SetActive(false); }
