/*
 * Runs one comic page: ShowPage starts the typewriter, and UnlockWriting ends the writing state
 * and brings up the button, whether the typewriter's own event or a tap through ShowBtn calls it.
 */
#include "frame/ComicsPage.h"

#include "platform/text/Localization.h"
#include "platform/ui/Typewriter.h"

void ComicsPage::OnStart() {
    if (Typewriter* writer = txtPlayer) {
        writer->_onTextShown.Add(this, &ComicsPage::UnlockWriting);
        _listening = true;
    }
}

void ComicsPage::OnDisable() {
    if (Typewriter* writer = txtPlayer; writer && _listening)
        writer->_onTextShown.Remove(this, &ComicsPage::UnlockWriting);
    _listening = false;
}

void ComicsPage::ShowPage() {
    if (SceneObject* page = pageParent) page->SetActive(true);
    if (SceneObject* button = close) button->SetActive(false);
    // ComicsAnimation reads this flag to tell a tap that completes the text from one that turns
    // the page.
    _isWriting = true;
    if (Typewriter* writer = txtPlayer) writer->Play(_textKey.empty() ? std::string{} : Localization::Get(_textKey));
}

void ComicsPage::ClosePage() {
    if (SceneObject* page = pageParent) page->SetActive(false);
}

void ComicsPage::ShowBtn() {
    if (_isWriting) {
        UnlockWriting();
    } else if (SceneObject* button = close) {
        button->SetActive(true);
    }
}

void ComicsPage::UnlockWriting() {
    // Lowered before Complete, so whatever that call sets off already sees the page as written.
    _isWriting = false;
    if (Typewriter* writer = txtPlayer; writer && writer->IsWriting()) writer->Complete();
    if (SceneObject* button = close) button->SetActive(true);
}
