#include "combat/StorageRaidCount.h"

#include <string>

#include "platform/timing/Ease.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

void StorageRaidCount::Init(const std::string& icon, int count) {
    StopTint();
    if (::Image* image = _resourceIcon) image->_emoji = icon;
    ShowCount(count);
    Object().SetActive(true);
}

void StorageRaidCount::SetCount(int count) {
    ShowCount(count);
    Text* text = _countText;
    if (!text) return;
    StopTint();
    // The text reddens over half the flash's length, then takes its own colour back at once.
    _tint = Tweens::Value(*text, 0, 1, _changeColorDuration * 0.5f,
                          [this, text](float t) { text->_color = Lerp(_defaultColor, _subtractColor, t); })
                .SetEase(Ease::Linear)
                .OnComplete([this, text] { text->_color = _defaultColor; });
}

void StorageRaidCount::Disable() {
    StopTint();
    Object().SetActive(false);
}

void StorageRaidCount::ShowCount(int count) {
    _count = count;
    if (Text* text = _countText) text->SetText(std::to_string(count));
}

void StorageRaidCount::StopTint() {
    Text* text = _countText;
    if (!text) return;
    // The colour the scene gave the text is the one it returns to, whenever a flash is cut short.
    if (!_hasDefaultColor) {
        _defaultColor = text->_color;
        _hasDefaultColor = true;
    }
    _tint.Kill();
    text->_color = _defaultColor;
}
