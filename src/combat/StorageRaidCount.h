#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class Image;
class Text;

/// The counter over a main storage that shows how much the running raid may still carry off. It sits on a world
/// canvas, which keeps it facing the camera; it is hidden until a raid starts on its storage.
class StorageRaidCount : public Component {
public:
    /// Shows the counter with the storage's icon and the raid's budget, in the text's own colour.
    void Init(const std::string& icon, int count);
    /// Writes the new budget and flashes the text to the subtract colour and back.
    void SetCount(int count);
    /// Stops a running flash and hides the counter.
    void Disable();

    int Count() const { return _count; }

    // Set in the scene.
    Ref<::Image> _resourceIcon;
    Ref<Text> _countText;
    Color _subtractColor = Color::Hex(0xEA4350);
    /// Twice the seconds the text takes to redden; it takes its own colour back at once.
    float _changeColorDuration = 0.2f;

private:
    /// Hidden by any means, it drops its flash.
    void OnDisable() override { StopTint(); }
    void ShowCount(int count);
    void StopTint();

    int _count = 0;
    Color _defaultColor{1, 1, 1, 1};
    bool _hasDefaultColor = false;
    Tween _tint;
};
