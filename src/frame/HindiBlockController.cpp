/*
 * Fills the Hindi description and the company name, whose length picks its block.
 */
#include "frame/HindiBlockController.h"

#include "platform/text/TextLayout.h"
#include "platform/ui/Text.h"

void HindiBlockController::SetDescription(const std::string& text) {
    if (Text* description = _description) description->SetText(text);
}

void HindiBlockController::SetCompanyName(const std::string& name) {
    // Decoded because bytes would mislead: four Devanagari letters already take 12 in UTF-8.
    const bool isLong = static_cast<int>(DecodeUtf8(name).size()) >= kLongName;
    Text* text = isLong ? _longNameText : _shortNameText;
    SceneObject* block = isLong ? _longNameBlock : _shortNameBlock;
    if (text) text->SetText(name);
    if (block) block->SetActive(true);
}
