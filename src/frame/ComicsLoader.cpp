/*
 * Swaps one picture and one text by page index, with each page change going through
 * ShowCurrentPage.
 */
#include "frame/ComicsLoader.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/text/Localization.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

void ComicsLoader::OnStart() { ShowCurrentPage(curId); }

void ComicsLoader::ShowCurrentPage(int id) {
    // A turn past the last picture would read outside the list: the last page stays.
    if (id < 0 || id >= static_cast<int>(sprites.size())) return;
    // Stored only after the range check, so with three sprites and curId 2, ShowNextPage asks for
    // 3, returns early and leaves curId at 2.
    curId = id;
    if (SceneObject* view = gmComics) view->SetActive(true);
    if (Image* picture = image) {
        const Sprite& sprite = sprites[static_cast<std::size_t>(curId)];
        picture->_texture = sprite.texture;
        picture->_textureSize = sprite.size;
    }
    if (Text* words = text) words->SetText(Localization::Get(Format("Main/comics_{0}", curId + 1)));
}

void ComicsLoader::ShowNextPage() { ShowCurrentPage(curId + 1); }
