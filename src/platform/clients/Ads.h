#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"

enum class AdUnitKind { Interstitial, Rewarded };

/// The ad service. The local implementation starts, loads every unit a frame after it is asked and never shows an ad.
/// Callbacks come on the main thread, from the frame loop.
namespace Ads {

/// The key is a setting, never built in; it is not logged.
void Initialize(const std::string& serviceKey);
bool IsInitialized();
/// Whether the player agreed to personalised ads.
void SetConsent(bool consent);
/// Whether the player is under the age that ads may be aimed at.
void SetAgeRestricted(bool restricted);
void SetVerboseLogging(bool verbose);
/// Logs what the service knows: started, consent, loaded units.
void OpenDebugger();

/// Each kind of unit has one listener of each sort, heard for as long as its owner exists; a later one takes the place
/// of the earlier.
void SetLoadedListener(AdUnitKind kind, const Tracked& owner, std::function<void(const std::string& unitId)> listener);
void SetLoadFailedListener(AdUnitKind kind, const Tracked& owner,
                           std::function<void(const std::string& unitId, int code)> listener);
void Load(AdUnitKind kind, const std::string& unitId);
bool IsLoaded(AdUnitKind kind, const std::string& unitId);

/// The wait in seconds before another load after `failures` failed loads in a row: 2, 4, 8, ... and 64 at most.
float RetryDelay(int failures);

// For tests: loads fail with this code until it is 0 again.
void SetLocalFailure(int code);
// For the frame loop.
void Step();
void Reset();

}  // namespace Ads

/// Keeps one ad unit loaded: loads it, and after a failed load tries again after `Ads::RetryDelay` of game time.
class AdUnitLoader : public Tracked {
public:
    AdUnitLoader(AdUnitKind kind, std::string unitId);

    void Load();
    bool IsLoaded() const { return Ads::IsLoaded(_kind, _unitId); }
    int FailuresInARow() const { return _failures; }

private:
    void OnLoaded(const std::string& unitId);
    void OnLoadFailed(const std::string& unitId, int code);

    AdUnitKind _kind;
    std::string _unitId;
    int _failures = 0;
};
