#include "platform/host/Engine.h"

#include <utility>

#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Cameras.h"
#include "platform/camera/TouchCamera.h"
#include "platform/clients/Ads.h"
#include "platform/clients/Analytics.h"
#include "platform/clients/Clients.h"
#include "platform/clients/CrashReports.h"
#include "platform/clients/Haptics.h"
#include "platform/clients/Notifications.h"
#include "platform/clients/ServiceSettings.h"
#include "platform/core/Random.h"
#include "platform/host/Device.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Routine.h"
#include "platform/timing/Time.h"
#include "platform/timing/Tween.h"
#include "platform/ui/Ui.h"

// Each subsystem adds the call of its step at its marked line, in this order, when it lands.

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    Time::Reset();
    Input::Reset();
    Random::Seed(_options.seed);
    Screen::Set(_options.screenSize, {Vec2{0, _options.bottomInset}, _options.screenSize - Vec2{0, _options.topInset}});
    Device::ResetQuitRequest();
    Routines::Clear();
    Scenes::Reset();
    Scenes::SetAfterSwitch(&Render::ReleaseUnusedMeshes);
    Tweens::Clear();
    Ads::Reset();
    // Without a data folder, as in tests, the save and the notifications live in memory.
    if (_options.dataFolder.empty()) {
        Prefs::OpenInMemory();
    } else {
        Prefs::Open(_options.dataFolder);
        Analytics::SetClient(std::make_unique<LocalAnalytics>(_options.dataFolder + "/analytics.jsonl"));
        ServiceSettings settings = ServiceSettings::Read(_options.dataFolder + "/settings.json");
        CrashReports::Start(settings.crashEndpoint, _options.dataFolder + "/crashes", {});
        ServiceSettings::SetCurrent(std::move(settings));
    }
    Notifications::Open(_options.dataFolder);
    // The events of an earlier run are not this one's.
    Analytics::TakeEvents();
    // Only a game with a window is heard; tests and the playtest keep time in silence.
    Audio::AllowDevice(_options.display);
    ConnectInterface();
}

// The interface is drawn into the world's picture, so that a shot shows it too, and a drag that begins on it does
// not move the camera.
void Engine::ConnectInterface() {
    Render::SetOverlay(&Ui::Draw);
    TouchCameraInput::SetInterfaceTest([](Vec2) { return Ui::IsPointerOverUi(0); });
}

Engine::~Engine() {
    // Tearing down runs no step: the quit steps belong to `Quit`.
    Scenes::Reset();
    Routines::Clear();
    Cameras::Clear();
    Render::Clear();
    Tweens::Clear();
    Ui::Clear();
    Animation::Clear();
    Navigation::Clear();
    Physics::Clear();
    Audio::StopAll();
    Prefs::Close();
    Notifications::Close();
    Analytics::SetClient(nullptr);
    Ads::Reset();
    ServiceSettings::SetCurrent({});
    CrashReports::Stop();
    Haptics::Shutdown();
    Input::Reset();
    Device::ResetQuitRequest();
}

void Engine::Frame(float realSeconds) {
    if (_paused || _quitting) return;
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Ui::HandleInput();
    LifeCycle::RunStarts();
    LifeCycle::RunUpdates();
    Routines::Step();
    Tweens::Step();
    Animation::Step();
    Navigation::Step();
    Physics::Step();
    LifeCycle::RunLateUpdates();
    Cameras::Step();
    if (const Camera* main = Camera::Main()) Ui::SetWorldCamera(main->ViewProjection(Screen::Size()));
    Audio::Step();
    Clients::Step();
    LifeCycle::EndFrame();
    Prefs::EndFrame();
    if (ShouldDraw()) {
        Render::DrawFrame();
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
    Audio::Pause(true);
    Prefs::Save();
    Clients::Flush();
}

void Engine::Resume() {
    if (!_paused || _quitting) return;
    _paused = false;
    LifeCycle::Pause(false);
    Audio::Pause(false);
}

void Engine::Quit() {
    if (_quitting) return;
    _quitting = true;
    LifeCycle::Quit();
    Prefs::Save();
    Clients::Flush();
}
