/*
 * Hides every content and marker before showing the chosen pair, so no earlier tab stays visible.
 */
#include "economy/CraftTabs.h"

#include "platform/scene/SceneObject.h"

void CraftTabs::BtnSelectTab(int tabNmb) {
    for (const Ref<SceneObject>& content : _tab) {
        if (content) content->SetActive(false);
    }
    for (const Ref<SceneObject>& marker : _tabActive) {
        if (marker) marker->SetActive(false);
    }
    // A negative number converts to a huge index, fails both size checks and leaves all tabs
    // hidden.
    const auto index = static_cast<std::size_t>(tabNmb);
    if (index < _tab.size() && _tab[index]) _tab[index]->SetActive(true);
    if (index < _tabActive.size() && _tabActive[index]) _tabActive[index]->SetActive(true);
}
