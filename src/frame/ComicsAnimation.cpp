/*
 * Steps through the comic's pages with the game clock at scale 0. OnStart opens page 0 unless the
 * saved flag is set, ShowNextPage handles the taps, and CloseFullComics restarts the clock and
 * saves the flag.
 */
#include "frame/ComicsAnimation.h"

#include "frame/AllAnalytics.h"
#include "frame/ComicsPage.h"
#include "frame/MapLoader.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"

namespace {

void ReportStep(int step) {
    if (AllAnalytics* analytics = AllAnalytics::instance) analytics->ComicsStep(step);
}

}  // namespace

void ComicsAnimation::OnStart() {
    if (Prefs::GetInt(COMICS_ID) == 0) ShowStartPage();
}

// Null for an index outside the list as well as for an unset page, so callers test the result.
ComicsPage* ComicsAnimation::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(comicsPage.size())) return nullptr;
    return comicsPage[static_cast<std::size_t>(index)];
}

void ComicsAnimation::ShowStartPage() {
    Time::SetScale(0);
    if (ComicsPage* first = Page(0)) first->ShowPage();
    ReportStep(_currentId);
}

void ComicsAnimation::ShowNextPage() {
    const int count = static_cast<int>(comicsPage.size());
    // A tap after the comic closed has no page to turn.
    if (_currentId >= count) return;
    ComicsPage* current = Page(_currentId);
    if (current && current->IsWriting()) {
        current->ShowBtn();
        return;
    }
    // With three pages _currentId runs 0, 1, 2 and then 3, which matches no page: step 3 is still
    // reported, the comic closes, and the early return above ignores later taps.
    ++_currentId;
    ReportStep(_currentId);
    if (_currentId == count) {
        CloseFullComics();
        if (MapLoader* loader = mapLoader) loader->LoadNextScene();
        return;
    }
    if (current) current->ClosePage();
    if (ComicsPage* next = Page(_currentId)) next->ShowPage();
}

void ComicsAnimation::CloseFullComics() {
    Time::SetScale(1);
    for (const Ref<ComicsPage>& page : comicsPage) {
        if (ComicsPage* shown = page) shown->ClosePage();
    }
    Prefs::SetInt(COMICS_ID, 1);
}
