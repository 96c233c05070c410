#pragma once

#include <array>
#include <deque>

#include "platform/scene/Component.h"

class AchiveModel;
class AchvePopUp;
class DisableRedDot;
class MediatorAchiv;

/// The nineteen achievements and their rules: each counts one kind of bus event, a reached level is announced in the
/// pop-up one at a time, and the reached levels can be collected one by one or all at once at double gems.
class AchiveListModel : public Component {
public:
    static constexpr int kCount = 19;
    /// Seconds an announcement stays, and that a waiting one waits before it tries again.
    static constexpr float kShowSeconds = 4.5f;

    // Set by the scene.
    Ref<AchvePopUp> _popUpWindowAchive;
    Ref<DisableRedDot> _disableRedDot;
    Ref<MediatorAchiv> _mediatorAchiv;
    /// The nineteen, in id order: id n is entry n - 1.
    std::array<Ref<AchiveModel>, kCount> _achives;

    /// Hands the offer total to the doubled offer.
    void RecountGemsForX2Plane();
    /// The single-value gems of every reached, uncollected level of the offer list.
    int CountAllGemsForAllAchives() const;
    /// Pays every reached level not yet collected at double gems: reward code 5.
    void DoubleRewardGemsAds();

    // The bus handlers, one per achievement.
    void Achive1() { Count(1, 1); }
    void Achive2(int amount) { Count(2, amount); }
    void Achive3(int amount) { Count(3, amount); }
    void Achive4(int amount) { Count(4, amount); }
    void Achive5(int amount) { Count(5, amount); }
    void Achive6() { Count(6, 1); }
    void Achive7() { Count(7, 1); }
    void Achive8() { Count(8, 1); }
    void Achive9() { Count(9, 1); }
    void Achive10();
    void Achive11() { Count(11, 1); }
    void Achive12(int gems) { Count(12, gems); }
    void Achive13(int level);
    void Achive14() { Count(14, 1); }
    void Achive15() { Count(15, 1); }
    void Achive16() { Count(16, 1); }
    void Achive17() { Count(17, 1); }
    void Achive18() { Count(18, 1); }
    void Achive19() { Count(19, 1); }

    /// Announcements waiting for the pop-up, oldest first.
    size_t QueuedCount() const { return _queue.size(); }

private:
    /// One announcement: the achievement and the level it reached.
    struct Announcement {
        Ref<AchiveModel> model;
        int level = 0;
    };

    void OnStart() override;
    void Subscribe();
    AchiveModel* ById(int id) const;
    /// Every achievement but 15, which counts the collected levels and is never doubled.
    bool IsOffered(int id) const { return id != 15; }
    void Count(int id, int value);
    void Announce(AchiveModel& model, int level);
    Routine ShowAchive(Announcement announcement);
    Routine TryAddAchiveToQuee(Announcement announcement);

    std::deque<Announcement> _queue;
    /// Showings so far, so that a showing's end hides the pop-up only while it is still its own.
    int _shownCount = 0;
};
