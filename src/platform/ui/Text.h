#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Widget.h"

/// A text in its element's rectangle: white with an ink stroke and a drop shadow unless told otherwise, in any script,
/// with `<color=#rrggbb>` tags. It follows the current language when it shows a key.
class Text : public Widget {
public:
    explicit Text(std::string text = {}, float size = 18);

    void SetText(std::string text);
    const std::string& Value() const { return _text; }
    /// Shows the translation of `key`, also after a change of language.
    void SetKey(std::string key);
    const std::string& Key() const { return _key; }

    /// Sizes in units.
    void SetSize(float size);
    void SetShrinkToFit(float minSize);
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
    void SetWrap(bool wrap);
    const TextStyle& Style() const { return _style; }

    Color _color{1, 1, 1, 1};
    bool _stroke = true;
    bool _shadow = true;
    Color _ink = Color::Hex(0x2A2046);
    /// A row or column gives the element the width of the text.
    bool _fitWidth = false;

    /// The characters shown, in reading order, for the typewriter; -1 shows all.
    void SetVisibleCharacters(int count) { _visible = count; }
    int VisibleCharacters() const { return _visible; }

    /// The layout at the element's current size; laid out again only when the text, the style or the size changed.
    const TextLayout& Layout(const UiRect& rect);
    /// The width of the text on one line, in units.
    float PreferredWidth();

    void Draw(UiDrawList& list, const UiRect& rect, const ViewState& view) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged();
    void Changed();

    std::string _text;
    std::string _key;
    TextStyle _style;  // in units
    int _visible = -1;

    TextLayout _layout;
    bool _stale = true;
    float _laidScale = 0;
    Vec2 _laidBox{-1};
};
