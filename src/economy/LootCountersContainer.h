#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class HidableLootCounter;
class Panel;
class Text;

/// Groups the hidable counters behind one toggle button. From the third day, the first change of energy or of a loot
/// currency runs a one-time hint on that button, which its first tap ends for good.
class LootCountersContainer : public Component {
public:
    /// 1 once the hint has been answered.
    static constexpr const char* kTutorCompleteKey = "Loot_Counter_Tutor_Complete";

    // Set by the scene.
    float _showDuration = 3;  // seconds, handed to every counter
    float _fadeDuration = 0.2f;
    Ref<Panel> _button;  // the toggle's face, whose colour the hint changes
    Ref<SceneObject> _buttonTooltip;
    Ref<SceneObject> _tutorCursor;
    Ref<Text> _buttonText;  // the label, shown only during the hint
    Color _tutorButtonColor = Color::Hex(0xFFD84A);
    std::vector<Ref<HidableLootCounter>> _lootCounters;
    Color _defaultButtonColor{0, 0, 0, 0};
    Color _defaultButtonBottom{0, 0, 0, 0};  // taken from the button at start

    /// The toggle's handler: shows every counter until the next tap, or hides them all; ends the hint.
    void ShowAllCounters();
    void ActivateTutor(int count);
    bool IsTutorComplete() const;
    bool EnableToStartTutor() const;

    bool IsTutorActive() const { return _isTutorActive; }
    bool IsShowing() const { return _isShowing; }

protected:
    void OnStart() override;

private:
    void SetButtonColor(Color color);
    void Subscribe(bool add);

    bool _isTutorActive = false;
    bool _isShowing = false;
};
