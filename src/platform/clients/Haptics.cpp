/*
 * Plays short vibration patterns on a game controller that can rumble, or else on the first haptic
 * device. Play fetches the fixed pattern of a kind and gives it to the output when one is set,
 * otherwise to PlayOnDevice. The device is searched for once, by the first play that needs it, and
 * is held in gDevice until Shutdown. While vibrations are disabled, Play returns before any of
 * this.
 */
#include "platform/clients/Haptics.h"

#include <array>

#include <SDL.h>

#include "platform/core/Log.h"

namespace {

// Patterns felt as the names say: ticks are short and sharp (the fast motor), thuds long and deep (the slow one).
constexpr Rumble kSelection[] = {{0.f, 0.35f, 12}};
// An entry with both strengths at zero is a pause between two buzzes.
constexpr Rumble kSuccess[] = {{0.3f, 0.6f, 40}, {0.f, 0.f, 60}, {0.5f, 0.9f, 60}};
constexpr Rumble kWarning[] = {{0.6f, 0.5f, 60}, {0.f, 0.f, 80}, {0.4f, 0.4f, 50}};
constexpr Rumble kFailure[] = {{0.7f, 0.6f, 50}, {0.f, 0.f, 50}, {0.7f, 0.6f, 50}, {0.f, 0.f, 50}, {0.9f, 0.8f, 80}};
constexpr Rumble kLight[] = {{0.15f, 0.45f, 20}};
constexpr Rumble kMedium[] = {{0.4f, 0.6f, 30}};
constexpr Rumble kHeavy[] = {{0.9f, 0.7f, 45}};
constexpr Rumble kRigid[] = {{0.2f, 1.f, 15}};
constexpr Rumble kSoft[] = {{0.5f, 0.1f, 50}};

// At most one of the two pointers is set. The flag is separate from them so that a search that
// found nothing is not repeated at every play; a controller plugged in later is found only after
// Shutdown.
struct Device {
    bool searched = false;
    SDL_GameController* controller = nullptr;
    SDL_Haptic* haptic = nullptr;
};

bool gEnabled = true;
std::function<void(const Rumble&)> gOutput;
Device gDevice;

void Search(Device& device) {
    // Set before anything can fail, so a failed start of the subsystems also counts as searched.
    device.searched = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
        Log::Info(std::string("No haptics: ") + SDL_GetError());
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !device.controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        // Only a controller with rumble ends the loop; others are closed again and the search goes
        // on.
        if (controller && SDL_GameControllerHasRumble(controller)) {
            device.controller = controller;
        } else if (controller) {
            SDL_GameControllerClose(controller);
        }
    }
    if (!device.controller && SDL_NumHaptics() > 0) {
        SDL_Haptic* haptic = SDL_HapticOpen(0);
        // The simple rumble must be initialised before SDL_HapticRumblePlay can be used, so a
        // device that fails here is closed and not kept.
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            device.haptic = haptic;
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
}

/// Plays the pattern's first buzz at once. The device takes one buzz at a time, so the rest of the pattern is summed
/// into it: the strongest strength for the whole length.
void PlayOnDevice(std::span<const Rumble> pattern) {
    if (!gDevice.searched) Search(gDevice);
    if (!gDevice.controller && !gDevice.haptic) return;
    // Success, for example, becomes one buzz of low 0.5 and high 0.9 for 40 + 60 + 60 = 160 ms;
    // the pause counts towards the length.
    Rumble total;
    for (const Rumble& rumble : pattern) {
        total.low = std::max(total.low, rumble.low);
        total.high = std::max(total.high, rumble.high);
        total.milliseconds += rumble.milliseconds;
    }
    if (gDevice.controller) {
        // SDL takes motor strengths from 0 to 65535, so 0.5 becomes 32767. Strengths must stay
        // within 0 to 1 to fit the 16 bits.
        SDL_GameControllerRumble(gDevice.controller, static_cast<Uint16>(total.low * 0xffff),
                                 static_cast<Uint16>(total.high * 0xffff), static_cast<Uint32>(total.milliseconds));
    } else {
        // This call has a single strength, so the stronger motor decides it.
        SDL_HapticRumblePlay(gDevice.haptic, std::max(total.low, total.high), static_cast<Uint32>(total.milliseconds));
    }
}

}  // namespace

namespace Haptics {

HapticKind KindOf(std::string_view name) {
    static constexpr std::pair<std::string_view, HapticKind> kNames[] = {
        {"Selection", HapticKind::Selection},     {"Success", HapticKind::Success},
        {"Warning", HapticKind::Warning},         {"Failure", HapticKind::Failure},
        {"LightImpact", HapticKind::LightImpact}, {"MediumImpact", HapticKind::MediumImpact},
        {"HeavyImpact", HapticKind::HeavyImpact}, {"RigidImpact", HapticKind::RigidImpact},
        {"SoftImpact", HapticKind::SoftImpact},
    };
    for (const auto& [text, kind] : kNames) {
        if (text == name) return kind;
    }
    return HapticKind::LightImpact;
}

// The spans refer to constant arrays that live as long as the program, so they may be kept.
std::span<const Rumble> PatternOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection: return kSelection;
        case HapticKind::Success: return kSuccess;
        case HapticKind::Warning: return kWarning;
        case HapticKind::Failure: return kFailure;
        case HapticKind::LightImpact: return kLight;
        case HapticKind::MediumImpact: return kMedium;
        case HapticKind::HeavyImpact: return kHeavy;
        case HapticKind::RigidImpact: return kRigid;
        case HapticKind::SoftImpact: return kSoft;
    }
    // Reached only by a value outside the enumeration.
    return kLight;
}

void Play(HapticKind kind) {
    if (!gEnabled) return;
    const std::span<const Rumble> pattern = PatternOf(kind);
    // The output gets the buzzes one by one, pauses included, and not the sum: Success makes three
    // calls.
    if (gOutput) {
        for (const Rumble& rumble : pattern) gOutput(rumble);
        return;
    }
    PlayOnDevice(pattern);
}

// Switching off also cuts a buzz that is still running. It does not start a search when no device
// has been looked for.
void SetEnabled(bool enabled) {
    gEnabled = enabled;
    if (!enabled && gDevice.controller) SDL_GameControllerRumble(gDevice.controller, 0, 0, 0);
    if (!enabled && gDevice.haptic) SDL_HapticRumbleStop(gDevice.haptic);
}

bool IsEnabled() { return gEnabled; }

void SetOutput(std::function<void(const Rumble&)> output) { gOutput = std::move(output); }

// Closes the handles before their subsystems are shut down. The reset clears the flag too, so a
// later Play searches again.
void Shutdown() {
    if (gDevice.controller) SDL_GameControllerClose(gDevice.controller);
    if (gDevice.haptic) SDL_HapticClose(gDevice.haptic);
    if (gDevice.searched) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    gDevice = Device{};
}

}  // namespace Haptics
