#include "scenes/Elements.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

SceneObject& Element(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild(name);
    object.Add<UiRect>(anchor, position, size);
    return object;
}

SceneObject& Filled(SceneObject& parent, const std::string& name, float inset) {
    SceneObject& object = parent.AddChild(name);
    object.Add<UiRect>().Stretch(inset);
    return object;
}

PanelStyle Gradient(Color top, Color bottom, float radius) {
    PanelStyle style = PanelStyle::Flat(top, radius);
    style.bottom = bottom;
    return style;
}

Text& Label(SceneObject& object, const std::string& text, float size, Color color, bool stroke) {
    Text& label = object.Add<Text>(text, size);
    label._color = color;
    label._stroke = label._shadow = stroke;
    label.SetShrinkToFit(size * 0.6f);
    return label;
}
