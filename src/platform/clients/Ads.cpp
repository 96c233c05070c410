/*
 * Simulates an ad service with a queue: a load is only noted when asked, and a later step answers
 * it by marking the unit as loaded or by reporting a failure code to the listener of its kind. The
 * loader at the end closes the circle, as a failure reported to it schedules its next load. All
 * service state sits in one object, which a reset replaces whole.
 */
#include "platform/clients/Ads.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/timing/Time.h"
#include "platform/timing/Tween.h"

namespace {

struct Request {
    AdUnitKind kind;
    std::string unitId;
    std::int64_t frame;
};

struct Service {
    bool initialized = false;
    bool consent = false;
    bool ageRestricted = false;
    bool verbose = false;
    int failure = 0;
    // The arrays hold one slot for each kind of unit, chosen by IndexOf; a third kind would need
    // larger arrays and an index of its own.
    Life loadedOwner[2];
    std::function<void(const std::string&)> loaded[2];
    Life failedOwner[2];
    std::function<void(const std::string&, int)> failed[2];
    std::vector<Request> requests;
    // Keyed by kind and id together, so the same id may be loaded as one kind and not as the
    // other. Loading a unit again adds no second entry.
    std::set<std::pair<AdUnitKind, std::string>> ready;
};

Service& TheService() {
    static Service service;
    return service;
}

int IndexOf(AdUnitKind kind) { return kind == AdUnitKind::Interstitial ? 0 : 1; }

// The code a load fails with when the service has not been started.
constexpr int kNotInitialized = -1;

}  // namespace

namespace Ads {

void Initialize(const std::string& serviceKey) {
    Service& service = TheService();
    // The key is a setting of the build and is never logged. The local service needs none, so a game without one is
    // as it should be and nothing is said of it: no ad is ever shown.
    (void)serviceKey;
    service.initialized = true;
}

bool IsInitialized() { return TheService().initialized; }
void SetConsent(bool consent) { TheService().consent = consent; }
void SetAgeRestricted(bool restricted) { TheService().ageRestricted = restricted; }
void SetVerboseLogging(bool verbose) { TheService().verbose = verbose; }

void OpenDebugger() {
    const Service& service = TheService();
    Log::Info(std::string("Ads: started ") + (service.initialized ? "yes" : "no") + ", consent " +
              (service.consent ? "given" : "not given") + ", age restricted " + (service.ageRestricted ? "yes" : "no") +
              ", units loaded " + std::to_string(service.ready.size()));
}

void SetLoadedListener(AdUnitKind kind, const Tracked& owner, std::function<void(const std::string&)> listener) {
    // The owner's life is stored beside the function and checked before each call, so a listener
    // that captures its owner is not run after the owner is gone.
    TheService().loadedOwner[IndexOf(kind)] = owner.GetLife();
    TheService().loaded[IndexOf(kind)] = std::move(listener);
}

void SetLoadFailedListener(AdUnitKind kind, const Tracked& owner,
                           std::function<void(const std::string&, int)> listener) {
    TheService().failedOwner[IndexOf(kind)] = owner.GetLife();
    TheService().failed[IndexOf(kind)] = std::move(listener);
}

void Load(AdUnitKind kind, const std::string& unitId) {
    Service& service = TheService();
    if (service.verbose) Log::Info("Ads: loading " + unitId);
    // Asking before the service is started is allowed: whether it has started is checked when the
    // request is answered, not here.
    service.requests.push_back({kind, unitId, Time::Frame()});
}

bool IsLoaded(AdUnitKind kind, const std::string& unitId) { return TheService().ready.contains({kind, unitId}); }

// Two to the power of the failures: 3 gives 8 seconds, while 10 is held to 6 and gives 64. Zero
// failures give 1.
float RetryDelay(int failures) { return std::exp2(static_cast<float>(std::clamp(failures, 0, 6))); }

void SetLocalFailure(int code) { TheService().failure = code; }

void Step() {
    Service& service = TheService();
    if (service.requests.empty()) return;
    // Answers a frame after the ask; those asked in this frame wait, also those asked by a listener now.
    const std::int64_t frame = Time::Frame();
    std::vector<Request> answered;
    // Due requests leave the queue before any listener runs, because a listener may call Load and
    // grow the queue. One asked in frame 10 is answered in frame 11 at the earliest.
    std::erase_if(service.requests, [&](Request& request) {
        if (request.frame >= frame) return false;
        answered.push_back(std::move(request));
        return true;
    });
    for (const Request& request : answered) {
        const int index = IndexOf(request.kind);
        // Read anew for each request, so a listener that starts the service or changes the failure
        // code affects the remaining answers of this same step.
        const int code = service.initialized ? service.failure : kNotInitialized;
        // Copied, since a listener may set another.
        if (code == 0) {
            // Marked before the listener is called, so that IsLoaded already answers true inside
            // it.
            service.ready.insert({request.kind, request.unitId});
            if (service.verbose) Log::Info("Ads: loaded " + request.unitId);
            const auto listener = service.loaded[index];
            if (listener && service.loadedOwner[index].IsAlive()) Errors::Guard([&] { listener(request.unitId); });
        } else {
            if (service.verbose) Log::Info("Ads: " + request.unitId + " failed to load, code " + std::to_string(code));
            const auto listener = service.failed[index];
            if (listener && service.failedOwner[index].IsAlive())
                Errors::Guard([&] { listener(request.unitId, code); });
        }
    }
}

// Listeners go too, so a loader built earlier hears no more answers, as it registers only in its
// constructor.
void Reset() { TheService() = Service{}; }

}  // namespace Ads

AdUnitLoader::AdUnitLoader(AdUnitKind kind, std::string unitId) : _kind(kind), _unitId(std::move(unitId)) {
    // Building a loader only registers it; the first load must be asked for. A second loader of
    // the same kind takes over these listeners, and the first then no longer hears of its own
    // unit.
    Ads::SetLoadedListener(_kind, *this, [this](const std::string& unitId) { OnLoaded(unitId); });
    Ads::SetLoadFailedListener(_kind, *this,
                               [this](const std::string& unitId, int code) { OnLoadFailed(unitId, code); });
}

void AdUnitLoader::Load() { Ads::Load(_kind, _unitId); }

void AdUnitLoader::OnLoaded(const std::string& unitId) {
    // The listener hears every unit of its kind, including those asked for elsewhere, so other ids
    // must not touch this count.
    if (unitId == _unitId) _failures = 0;
}

void AdUnitLoader::OnLoadFailed(const std::string& unitId, int /*code*/) {
    if (unitId != _unitId) return;
    ++_failures;
    // The count is raised first, so the first failure waits 2 seconds and the next ones 4 and 8.
    // Each failed retry comes back here, and this goes on until a load succeeds.
    Tweens::Delay(*this, Ads::RetryDelay(_failures), [this] { Load(); });
}
