#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

class ComicsPage;
class MapLoader;

/// The intro comic of a first start: its pages one after another while the game's clock stands still. Paging past the
/// last page marks the comic as seen and lets the loaded map in.
class ComicsAnimation : public Component {
public:
    /// 1 once the intro comic has been seen, whichever map comes after it.
    static constexpr std::string_view kComicsForMap1 = "comics_for_map_1";

    // Set by the scene.
    std::string COMICS_ID{kComicsForMap1};
    std::vector<Ref<ComicsPage>> comicsPage;
    Ref<MapLoader> mapLoader;

    void ShowStartPage();
    /// The first tap on a page completes its text, the next turns the page; past the last one the comic closes.
    void ShowNextPage();
    void CloseFullComics();
    int CurrentId() const { return _currentId; }

private:
    void OnStart() override;
    ComicsPage* Page(int index) const;

    int _currentId = 0;
};
