#include <gtest/gtest.h>

#include "joystick_scene/Joystick.h"
#include "joystick_scene/KestCharacter.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "support/GameSceneTest.h"

namespace {

class JoystickScene : public GameSceneTest {
protected:
    Vec2 StickPoint() {
        for (const Ui::Target& target : Ui::Targets()) {
            if (target.name == "joystick/stick") return target.point;
        }
        ADD_FAILURE() << "no stick";
        return Vec2{0};
    }
};

TEST_F(JoystickScene, Debug) {
    Load("joystick");
    RunFor(3);
    KestCharacter& hero = *Scenes::FindFirst<KestCharacter>();
    Joystick& stick = *Scenes::FindFirst<Joystick>();
    const Vec3 before = hero.Position();
    const Vec2 at = StickPoint();
    std::cout << "stick at " << at.x << "," << at.y << " active " << stick.IsActive << "\n";
    Input::QueueTouch(0, TouchPhase::Began, at);
    Step();
    for (int i = 0; i < 30; ++i) {
        Input::QueueTouch(0, TouchPhase::Moved, at + Vec2{-3.f * i, -3.f * i});
        Step();
    }
    std::cout << "pressed " << stick.IsPressed() << " dir " << stick.Direction().x << "," << stick.Direction().y
              << " state " << hero.Object().Get<Animator>().CurrentStateName() << "\n";
    RunFor(1);
    Input::QueueTouch(0, TouchPhase::Ended, at);
    Step();
    const Vec3 after = hero.Position();
    std::cout << before.x << " " << before.y << " " << before.z << " -> " << after.x << " " << after.y << " " << after.z
              << "\n";
}

}  // namespace
