#include "platform/host/Engine.h"

#include <utility>

#include "platform/animation/Animation.h"
#include "platform/camera/Cameras.h"
#include "platform/core/Random.h"
#include "platform/host/Device.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/Scenes.h"
#include "platform/timing/Routine.h"
#include "platform/timing/Time.h"

// Each subsystem adds the call of its step at its marked line, in this order, when it lands.

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    Time::Reset();
    Input::Reset();
    Random::Seed(_options.seed);
    Screen::Set(_options.screenSize, {Vec2{0}, _options.screenSize});
    Device::ResetQuitRequest();
    Routines::Clear();
    Scenes::Reset();
    // [Prefs] open the save in `dataFolder`.
}

Engine::~Engine() {
    // Tearing down runs no step: the quit steps belong to `Quit`.
    Scenes::Reset();
    Routines::Clear();
    Cameras::Clear();
    Render::Clear();
    // [Tweens] Tweens::Clear();
    Animation::Clear();
    Navigation::Clear();
    Physics::Clear();
    // [Audio] stop every voice.
    // [Prefs] close the save.
    Input::Reset();
    Device::ResetQuitRequest();
}

void Engine::Frame(float realSeconds) {
    if (_paused || _quitting) return;
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    // [Ui] Ui::HandleInput();
    LifeCycle::RunStarts();
    LifeCycle::RunUpdates();
    Routines::Step();
    // [Tweens] Tweens::Step();
    Animation::Step();
    Navigation::Step();
    Physics::Step();
    LifeCycle::RunLateUpdates();
    Cameras::Step();
    // [Audio] Audio::Step();
    LifeCycle::EndFrame();
    // [Prefs] Prefs::EndFrame();
    if (ShouldDraw()) {
        Render::DrawFrame();
        // [Ui] Ui::Draw();
    }
    if (Device::IsQuitRequested()) Quit();
}

bool Engine::ShouldDraw() {
    const bool asked = _options.drawEveryFrame || std::exchange(_drawNext, false);
    return _options.display && !_minimised && asked;
}

void Engine::Pause() {
    if (_paused || _quitting) return;
    _paused = true;
    Input::CancelTouches();
    LifeCycle::Pause(true);
    // [Prefs] Prefs::Flush() and store now.
}

void Engine::Resume() {
    if (!_paused || _quitting) return;
    _paused = false;
    LifeCycle::Pause(false);
}

void Engine::Quit() {
    if (_quitting) return;
    _quitting = true;
    LifeCycle::Quit();
    // [Prefs] store the last changes.
}
