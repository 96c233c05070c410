#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Image;
class Text;

/// The single-view comic: one picture and one text field, both swapped by page index. The words of page n (from 0)
/// are the text "Main/comics_{n + 1}".
class ComicsLoader : public Component {
public:
    /// One page's picture: a renderer texture and its size in pixels.
    struct Sprite {
        unsigned texture = 0;
        Vec2 size{1};
    };

    // Set by the scene.
    Ref<Text> text;
    Ref<Image> image;
    Ref<SceneObject> gmComics;
    std::vector<Sprite> sprites;
    /// The page shown, from 0.
    int curId = 0;

    /// Shows page `id`; an id outside the pictures is ignored (nothing changes).
    void ShowCurrentPage(int id);
    /// Shows the page after the current one, when there is one.
    void ShowNextPage();

private:
    void OnStart() override;
};
