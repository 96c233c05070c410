#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/timing/Tween.h"

class AirDropView;
class Animator;
class CollectableResource;
class ParticleEffect;
enum class ResourceType : int;

/// The kinds of crate; each has its own slot in the task dispatcher and its own saved keys.
enum class AirDropType : int { Common = 0, Food = 1, CopterStation = 2, Lighthouse = 3, ForesterPack = 4 };

/// The member's name, as the saved keys spell it.
const char* AirDropTypeName(AirDropType type);

/// One resource of a crate or of an offer: its icon, amount and type. The maximum is the amount it was made with.
struct AirDropReward {
    AirDropReward(std::string icon, int amount, ResourceType type)
        : Icon(std::move(icon)), Amount(amount), MaxAmount(amount), Type(type) {}

    std::string Icon;
    int Amount = 0;
    int MaxAmount = 0;
    ResourceType Type;
};

/// The food rewards of `rewards` (`food`), or the others, in their order.
std::vector<AirDropReward> RewardsOfPart(const std::vector<AirDropReward>& rewards, bool food);

/// A supply crate: it falls from `startPos` to `endPos`, lands, and then serves the task dispatcher as a source of up
/// to four resources. It absorbs a crate of its kind that falls onto it, saves what its kind holds on every change and
/// goes once it is empty.
///
/// A maker copies a crate template, sets `AirDropType` (or keeps the template's), `startPos`, `endPos`,
/// `AirdropRewards` and, if it likes, `TimeForGround`, and shows the copy; the crate does the rest itself.
class AirDrop : public Component {
public:
    /// "AIRDROP_{kind}_{resource}": what every crate of a kind holds of a resource, in sum.
    static constexpr const char* kSavedAmountKey = "AIRDROP_{0}_{1}";
    /// The saved key of one kind and resource.
    static std::string SavedAmountKey(::AirDropType kind, ResourceType type);
    static constexpr const char* kLandedTrigger = "Landed";

    // Set in the template.
    Ref<AirDropView> _view;
    Ref<CollectableResource> _tree;
    Ref<CollectableResource> _stone;
    Ref<CollectableResource> _iron;
    Ref<CollectableResource> _food;
    std::string _releaseAudio;
    Ref<ParticleEffect> _groudedParticle;
    std::string _groudedAudio;
    /// Told "Landed" when the crate touches down; a crate without a chute has none.
    Ref<Animator> _animator;

    // Set by the maker before it shows the crate.
    ::AirDropType AirDropType = ::AirDropType::Common;
    Vec3 startPos{};
    Vec3 endPos{};
    std::vector<AirDropReward> AirdropRewards;
    float TimeForGround = 2;  // seconds of the fall

    /// True when no pile has anything left to reserve.
    bool EmptyFuture() const;
    /// True when exactly one pile has `type` and something left to reserve.
    bool ExistRes(ResourceType type) const;
    /// Saves the crate, then gives its first pile of `type` with something left to reserve, or null.
    CollectableResource* TryGetNewResource(ResourceType type);

    /// Takes `rewards` as the contents: fills the piles the first time, then only shows them.
    void SetResourceParams(const std::vector<AirDropReward>& rewards);
    /// Writes the four keys of the crate's kind: what all its crates now hold.
    void SaveDropToPrefs() const;
    /// Adds another crate's contents to this one's piles.
    void ItemMerge(std::vector<AirDropReward> rewards);
    /// `ItemMerge`, then the save.
    void Merge(std::vector<AirDropReward> rewards);

    bool OnGround() const { return _onGround; }
    const std::vector<Ref<CollectableResource>>& ResList() const { return _resList; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ReleaseDropOnGround();
    void OnFinishGround();
    /// Every pile's amount change: an empty crate goes, and the kind is saved.
    void DisableSelf(int amount, ResourceType type);
    CollectableResource* PileOf(ResourceType type) const;
    /// Leaves the crates of its kind; its dispatcher slot passes to another landed one of the kind.
    void Leave();

    std::vector<Ref<CollectableResource>> _resList;
    Tween _moveTween;
    Vec3 _groundPosition{};
    bool _isStarted = false;
    bool _onGround = false;
    bool _listed = false;
};
