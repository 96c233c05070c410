/*
 * Carries a storage's changes to its counter on the HUD and moves the tutorial on when enough food
 * has come in. The presenter listens to its storage while enabled and hands each change to the
 * view, which rewrites its texts and icon from the storage itself. The unlock event takes a
 * separate path, straight to showing the counter.
 */
#include "economy/ResourcePresenter.h"

#include "economy/ResourceStorage.h"
#include "frame/InstanceCollection.h"
#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "services/TutorList.h"

void ResourceStorageView::OnChangedRes(ResourceStorage& storage) {
    if (Text* quantity = _quantity) quantity->SetText(Format("{0}/{1}", storage.CurrentAmount(), storage.MaxAmount()));
    if (::Image* icon = _icon) icon->_emoji = storage.Icon();
    if (Text* name = _name) name->SetText(std::string(ResourceTypeName(storage.Type())));
    if (storage.MaxAmount() == 0) {
        if (SceneObject* container = _containerView) container->SetActive(false);
    }
}

void ResourceStorageView::ShowUI() {
    if (SceneObject* container = _containerView) container->SetActive(true);
}

void ResourcePresenter::OnEnable() {
    if (ResourceStorage* storage = _storage) {
        storage->ResourceChanged.Add(this, &ResourcePresenter::ChangeViewRes);
        storage->ResourceUnlocked.Add(this, &ResourcePresenter::ShowResForPlayer);
    }
}

void ResourcePresenter::OnDisable() {
    if (ResourceStorage* storage = _storage) {
        storage->ResourceChanged.Remove(this, &ResourcePresenter::ChangeViewRes);
        storage->ResourceUnlocked.Remove(this, &ResourcePresenter::ShowResForPlayer);
    }
}

void ResourcePresenter::ChangeViewRes(ResourceStorage& storage) {
    if (ResourceStorageView* view = _storageView) view->OnChangedRes(storage);
    // The limit itself is not enough: a food stock of 6 stops here and 7 goes on.
    if (storage.Type() != ResourceType::Food || storage.CurrentAmount() <= kTutorialFoodAmount) return;
    // The saved step is read again at each change, so food gained at another step leaves the
    // tutorial alone.
    if (Prefs::GetInt(TutorList::kCurrentStepKey, 0) != kTutorialFoodStep) return;
    InstanceCollection* registry = InstanceCollection::Instance;
    if (TutorList* tutor = registry ? registry->TutorList.Get() : nullptr) {
        tutor->SaveCurrentProgress();
        tutor->ShowNextHint();
    }
}

void ResourcePresenter::ShowResForPlayer() {
    if (ResourceStorageView* view = _storageView) view->ShowUI();
}
