#pragma once

#include <string>

#include "platform/core/Math.h"

class ActionMessage;
class Button;
class CanvasUIScreens;
class DialogueUI;
class GlobalClick;
class Button;
class OpenCloseSelf;
class PopUp;
class SceneObject;

/// What the interface frame adds to a map: the tap dispatcher and the banner.
struct MapInterface {
    GlobalClick& taps;
    ActionMessage& banner;
};

/// Puts the tap dispatcher, the banner and the control-blocked icon on a map, on its screen `canvas`, outside the
/// heads-up display's root that events hide, and hands the icon to the screen modes.
MapInterface PutMapInterface(SceneObject& root, SceneObject& canvas, CanvasUIScreens& screens);

/// A modal window of the look: a darkened backdrop that swallows taps, a wooden frame round a cream page, a title
/// ribbon (left blank for an empty `titleKey`) and a red close button named "<name>/close". Its component sits on a
/// holder that stays shown, so that the delayed clear of the open-window flag runs. `page` receives the cream page to
/// fill.
OpenCloseSelf& BuildWindow(SceneObject& canvas, const std::string& name, const std::string& titleKey, Vec2 size,
                           SceneObject** page = nullptr);
/// The same window without its close button, for one that only its own buttons close.
OpenCloseSelf& BuildWindowWithoutClose(SceneObject& canvas, const std::string& name, const std::string& titleKey,
                                       Vec2 size, SceneObject** page = nullptr);
/// The red close button of a window of `size` whose shown part is `shown`, named "<name>/close", bound to nothing yet.
Button& AddCloseButton(SceneObject& shown, const std::string& name, Vec2 size);

/// The wooden frame round a cream page of `size`, as every window of the game has it, under `parent`; the page.
SceneObject& FramedPage(SceneObject& parent, Vec2 size);

/// The look of a modal window, hidden, under `holder`, without its close button: what `BuildWindow` dresses, also
/// for a window that opens and closes by other rules.
struct WindowFace {
    SceneObject& shown;  // the window, hidden
    SceneObject& page;   // the cream page to fill
};
WindowFace BuildWindowFace(SceneObject& holder, const std::string& titleKey, Vec2 size);

/// A hint bubble with a pointer, hidden until shown. Only a tutorial step moves the tutorial on when it is hidden.
PopUp& BuildPopUp(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                  bool isTutorialStep);

/// The speech bubble and the eye icon over a unit, `lift` metres above its feet.
DialogueUI& BuildSpeechBubble(SceneObject& unit, float lift);
