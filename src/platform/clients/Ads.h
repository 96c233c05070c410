#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"

enum class AdUnitKind { Interstitial, Rewarded };

/// The ad service. The local implementation starts, loads every unit a frame after it is asked and never shows an ad.
/// Callbacks come on the main thread, from the frame loop.
namespace Ads {

void Initialize(const std::string& serviceKey);
bool IsInitialized();
void SetHasUserConsent(bool consent);
void SetIsAgeRestrictedUser(bool restricted);
void SetVerboseLogging(bool verbose);
void ShowDebugger();

/// Each kind of unit has one listener of each sort; a later one takes the place of the earlier.
void SetLoadedListener(AdUnitKind kind, std::function<void(const std::string& unitId)> listener);
void SetLoadFailedListener(AdUnitKind kind, std::function<void(const std::string& unitId, int code)> listener);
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
