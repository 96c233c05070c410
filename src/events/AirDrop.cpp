/*
 * Runs a supply crate from its appearance to its removal. On creation it gathers its piles, joins
 * the list of shown crates, fills the piles from its rewards, saves and starts to fall; landing
 * puts it in its kind's dispatcher slot. Pile changes come back to it, and it then saves the
 * kind's totals and removes itself once it is empty. A crate of the same kind that touches it
 * after landing is folded into its piles. The crates share one list, and a save counts only the
 * crates in it.
 */
#include "events/AirDrop.h"

#include <algorithm>
#include <array>

#include "economy/CollectableResource.h"
#include "economy/ResourceType.h"
#include "economy/TaskSystemBase.h"
#include "events/AirDropView.h"
#include "frame/AudioManager.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr std::array kSavedTypes{ResourceType::Tree, ResourceType::Stone, ResourceType::Food, ResourceType::Iron};

/// The crates shown now, in the order they appeared. Two crates of a kind that have not merged share the kind's keys
/// and slot, so both are counted in the save and the slot passes from one to the other.
std::vector<Ref<AirDrop>>& ShownCrates() {
    // One list for the whole program, built on first use. Empty entries are dropped on each call,
    // so the callers here dereference what they get without a check.
    static std::vector<Ref<AirDrop>> crates;
    // A crate of a scene gone without its steps leaves an empty entry.
    std::erase_if(crates, [](const Ref<AirDrop>& crate) { return !crate; });
    return crates;
}

/// The dispatcher slot of a kind, or null without a dispatcher.
Ref<AirDrop>* Slot(AirDropType kind) {
    // The pointer leads into the dispatcher itself, so assigning through it changes the
    // dispatcher's own field.
    InstanceCollection* registry = InstanceCollection::Instance;
    TaskSystemBase* tasks = registry ? registry->TaskSystem().Get() : nullptr;
    if (!tasks) return nullptr;
    switch (kind) {
        case AirDropType::Common: return &tasks->AirDropOnGround;
        case AirDropType::Food: return &tasks->AirDropFood;
        case AirDropType::CopterStation: return &tasks->AirDropCopterStation;
        case AirDropType::Lighthouse: return &tasks->AirDropLightHouse;
        case AirDropType::ForesterPack: return &tasks->AirDropForester;
    }
    return nullptr;
}

/// Makes `pile` hold `amount` and shows its goods.
void Fill(CollectableResource& pile, int amount) {
    pile.InitAsResAirdrop(amount, pile.Type());
    pile.EnableObject();
}

void PlaySound(const std::string& name) {
    if (AudioManager* audio = AudioManager::instance; audio && !name.empty()) audio->Play(name);
}

}  // namespace

// These names are part of the saved keys: with a changed spelling, amounts saved earlier would
// stay behind under the old key.
const char* AirDropTypeName(AirDropType type) {
    switch (type) {
        case AirDropType::Common: return "Common";
        case AirDropType::Food: return "Food";
        case AirDropType::CopterStation: return "CopterStation";
        case AirDropType::Lighthouse: return "Lighthouse";
        case AirDropType::ForesterPack: return "ForesterPack";
    }
    return "Common";
}

std::vector<AirDropReward> RewardsOfPart(const std::vector<AirDropReward>& rewards, bool food) {
    std::vector<AirDropReward> part;
    // Keeps a reward when "is food" equals the wanted part. From Tree, Food, Iron, `food` true
    // gives Food, and false gives Tree, Iron.
    std::copy_if(rewards.begin(), rewards.end(), std::back_inserter(part),
                 [food](const AirDropReward& reward) { return (reward.Type == ResourceType::Food) == food; });
    return part;
}

// Inside the class `AirDropType` is the data member, so the enum needs the leading `::`.
std::string AirDrop::SavedAmountKey(::AirDropType kind, ResourceType type) {
    return Format(kSavedAmountKey, std::string{AirDropTypeName(kind)}, std::string{ResourceTypeName(type)});
}

// At once when the maker shows the crate, so that it is saved within the frame that made it.
void AirDrop::OnCreate() {
    for (const Ref<CollectableResource>& pile : {_tree, _stone, _iron, _food}) {
        if (pile) _resList.push_back(pile);
    }
    // Must come before the save below, which sums only listed crates; otherwise the crate's own
    // contents would be missing from it.
    ShownCrates().emplace_back(this);
    _listed = true;
    ReleaseDropOnGround();
    SaveDropToPrefs();
    // Subscribed last, so changes made while the piles are being filled do not reach DisableSelf.
    for (const Ref<CollectableResource>& pile : _resList) pile->AmountChanged.Add(this, &AirDrop::DisableSelf);
}

void AirDrop::ReleaseDropOnGround() {
    Object().SetPosition(startPos);
    _groundPosition = endPos;
    SetResourceParams(AirdropRewards);
    Object().SetActive(true);
    PlaySound(_releaseAudio);
    _moveTween.Kill();
    _moveTween = Tweens::Move(Object(), _groundPosition, TimeForGround).SetEase(Ease::Linear).OnComplete([this] {
        OnFinishGround();
    });
}

void AirDrop::OnFinishGround() {
    if (!_listed) return;  // absorbed on the way down
    if (ParticleEffect* dust = _groudedParticle) dust->Play();
    if (Animator* animator = _animator) animator->SetTrigger(kLandedTrigger);
    PlaySound(_groudedAudio);
    _groundPosition = Vec3{0};
    // The latest crate to land takes the slot even from another one. The earlier crate stays
    // listed and can get the slot back in Leave.
    if (Ref<AirDrop>* slot = Slot(AirDropType)) *slot = this;
    _onGround = true;
    SaveDropToPrefs();
}

void AirDrop::SetResourceParams(const std::vector<AirDropReward>& rewards) {
    // ReleaseDropOnGround passes this very member; copying a vector onto itself leaves it
    // unchanged.
    AirdropRewards = rewards;
    // Piles are filled once. When ItemMerge calls again, the goods are already added, and a second
    // fill would replace the amounts instead of adding to them.
    if (!_isStarted) {
        if (AirDropType == ::AirDropType::Food) {
            // A food crate holds food whatever its first reward names; every maker gives it at least one.
            if (CollectableResource* food = _food; food && !rewards.empty()) {
                Fill(*food, rewards.front().Amount);
            }
        } else {
            for (const AirDropReward& reward : rewards) {
                if (CollectableResource* pile = PileOf(reward.Type)) Fill(*pile, reward.Amount);
            }
        }
        _isStarted = true;
    }
    if (AirDropView* view = _view) view->SetVisualRes(AirdropRewards, _resList);
}

CollectableResource* AirDrop::PileOf(ResourceType type) const {
    switch (type) {
        case ResourceType::Tree: return _tree;
        case ResourceType::Stone: return _stone;
        case ResourceType::Iron: return _iron;
        case ResourceType::Food: return _food;
        case ResourceType::None: break;
    }
    return nullptr;
}

bool AirDrop::EmptyFuture() const {
    // A crate without piles also counts as empty here, since all_of is true for an empty list.
    return std::all_of(_resList.begin(), _resList.end(),
                       [](const Ref<CollectableResource>& pile) { return !pile || pile->FutureAmount() <= 0; });
}

bool AirDrop::ExistRes(ResourceType type) const {
    const auto ofType = [type](const Ref<CollectableResource>& pile) { return pile && pile->Type() == type; };
    if (std::count_if(_resList.begin(), _resList.end(), ofType) != 1) return false;
    return (*std::find_if(_resList.begin(), _resList.end(), ofType))->FutureAmount() > 0;
}

CollectableResource* AirDrop::TryGetNewResource(ResourceType type) {
    SaveDropToPrefs();
    for (const Ref<CollectableResource>& pile : _resList) {
        if (pile && pile->Type() == type && pile->FutureAmount() > 0) return pile;
    }
    return nullptr;
}

void AirDrop::SaveDropToPrefs() const {
    for (ResourceType type : kSavedTypes) {
        const auto ofType = [type](const Ref<CollectableResource>& pile) { return pile && pile->Type() == type; };
        if (std::count_if(_resList.begin(), _resList.end(), ofType) != 1) continue;
        // Sums over all listed crates of the kind, not just this one: two Common crates with 12
        // and 30 in their tree piles save 42. A negative amount counts as 0.
        int total = 0;
        for (const Ref<AirDrop>& crate : ShownCrates()) {
            if (crate->AirDropType != AirDropType) continue;
            for (const Ref<CollectableResource>& pile : crate->_resList) {
                if (ofType(pile)) total = SaturatingAdd(total, std::max(0, pile->CurrentAmount()));
            }
        }
        Prefs::SetInt(SavedAmountKey(AirDropType, type), total);
    }
}

void AirDrop::DisableSelf(int /*amount*/, ResourceType /*type*/) {
    // Looks at the current amount, not the future one, so a crate whose goods are all reserved
    // stays until they have been taken.
    const bool empty = std::none_of(_resList.begin(), _resList.end(),
                                    [](const Ref<CollectableResource>& pile) { return pile->CurrentAmount() > 0; });
    if (empty) {
        Leave();
        Object().Destroy();
    }
    SaveDropToPrefs();
}

void AirDrop::Leave() {
    // Makes a second call harmless: DisableSelf and OnTriggerEnter call Leave before destroying
    // the crate, and OnDestroy calls it again.
    if (!_listed) return;
    _listed = false;
    std::vector<Ref<AirDrop>>& crates = ShownCrates();
    std::erase_if(crates, [this](const Ref<AirDrop>& crate) { return crate.Get() == this; });
    Ref<AirDrop>* slot = Slot(AirDropType);
    // When another crate holds the slot, nothing needs to be passed on.
    if (!slot || (*slot && slot->Get() != this)) return;
    // The slot passes to a landed crate of the kind that is still there, the latest first, or is cleared.
    *slot = nullptr;
    // If A, B and C appeared in that order, C holds the slot and B is still falling, then C's
    // leaving gives the slot to A.
    for (auto crate = crates.rbegin(); crate != crates.rend(); ++crate) {
        if ((*crate)->AirDropType == AirDropType && (*crate)->_onGround) {
            *slot = *crate;
            return;
        }
    }
}

void AirDrop::OnTriggerEnter(Collider& other) {
    AirDrop* falling = other.Object().Find<AirDrop>();
    // Only a landed crate absorbs, so two crates touching in the air stay separate.
    if (!falling || falling == this || !_onGround || falling->AirDropType != AirDropType) return;
    if (!falling->_listed) return;  // already absorbed by another crate
    // Leaves before the merge so that the save below does not count its goods twice: 30 here and
    // 20 falling must give 50, not 50 plus the 20 still in the other crate's pile.
    falling->Leave();
    falling->_moveTween.Kill();
    ItemMerge(falling->AirdropRewards);
    SaveDropToPrefs();
    falling->Object().Destroy();
}

void AirDrop::ItemMerge(std::vector<AirDropReward> rewards) {
    for (AirDropReward& reward : rewards) {
        for (const Ref<CollectableResource>& pile : _resList) {
            if (pile->Type() != reward.Type) continue;
            pile->AddRes(reward.Amount);
            pile->EnableObject();
            // The reward now carries the pile's total, so the view shows 50 rather than the 20
            // just added.
            reward.Amount = reward.MaxAmount = pile->CurrentAmount();
            break;
        }
    }
    SetResourceParams(rewards);
}

void AirDrop::Merge(std::vector<AirDropReward> rewards) {
    ItemMerge(std::move(rewards));
    SaveDropToPrefs();
}

void AirDrop::OnDisable() {
    // The completion callback captures `this`, so the fall must not outlive the crate.
    _moveTween.Kill();
    for (const Ref<CollectableResource>& pile : _resList) {
        if (pile) pile->AmountChanged.Remove(this, &AirDrop::DisableSelf);
    }
}

void AirDrop::OnDestroy() { Leave(); }
