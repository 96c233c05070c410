#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Group;
class Image;
class Text;
class Typewriter;

/// One advice of the list: its id, the model drawn as its picture, and the object the camera shows first.
struct DialogCraftView {
    int id = 0;
    std::string picture;  // a model's name
    Ref<SceneObject> Followed;
    float DelayTime = 0;  // seconds after the camera starts moving
};

/// The one-time advice pop-up: it may first pan the camera to an object, then fades in a window with a header, a
/// picture and a text that a typewriter writes out, and holds the game until the player closes it. Each id shows once.
class DialogCraft : public Component {
public:
    /// Prefix of the shown-once keys, followed by the advice id.
    static constexpr std::string_view PrefAdviceHint = "PrefAdviceHint_";
    static constexpr float kCameraSeconds = 1.5f;

    // Set by the scene.
    std::vector<DialogCraftView> _dialogCraftView;
    Ref<Group> _popUpWindow;  // its opacity is the fade
    Ref<Text> _textPopUp;
    Ref<Text> _header;
    Ref<Image> _image;
    Ref<Typewriter> _textPlayer;
    float _tweenDuration = 1;  // seconds of the fade-in, real time

    /// Raised when the player closes the pop-up.
    Event<> DialogClosed;

    /// Shows the advice of that id once, first showing `followed` when its view names no object of its own.
    void ShowPopUp(int id, SceneObject* followed);
    /// Bound to the close control; refused while the text is being written out.
    void ClosePopUp();
    /// Shows the advice without a followed object.
    void ShowTestPopUp(int id);
    /// The first view with that id, or none.
    DialogCraftView* GetViewById(int id);
    void UnlockSkip() { _isTypeWriting = false; }

    static std::string ShownKey(int id);
    bool IsShowing() const;
    bool IsTypeWriting() const { return _isTypeWriting; }

private:
    void OnStart() override;
    void OnDisable() override;
    Routine Showing(int id, SceneObject* followed);
    void Reveal(int id, const DialogCraftView* view);
    void Blank();

    Tween _tween;
    float _delayTime = 0;
    bool _isTypeWriting = true;
};
