#include "combat/StorageRaidCount.h"

#include <cmath>
#include <string>

#include "platform/timing/Ease.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

void StorageRaidCount::Init(const std::string& icon, int count) {
    StopTint();
    if (::Image* image = _icon) image->_emoji = icon;
    ShowCount(count);
    Object().SetActive(true);
}

void StorageRaidCount::SetCount(int count) {
    ShowCount(count);
    Text* text = _countText;
    if (!text) return;
    StopTint();
    // One pass over the whole flash: 0 at either end, 1 halfway, so the text is back in its colour when it ends.
    _tint = Tweens::Value(*text, 0, 1, _colorChangeDuration, [this, text](float t) {
                const float toward = 1 - std::abs(2 * t - 1);
                text->_color = Lerp(_defaultColor, _subtractColor, toward);
            }).SetEase(Ease::Linear);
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
