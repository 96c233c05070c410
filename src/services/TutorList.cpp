#include "services/TutorList.h"

#include "events/SavingCharacterHandler.h"
#include "events/SavingCharactersContainer.h"
#include "frame/InstanceCollection.h"
#include "platform/storage/Prefs.h"

void TutorList::ShowNextHint() {
    if (Prefs::GetInt(kCurrentStepKey) != SavingCharacterHandler::kTutorialRescueStep) return;
    InstanceCollection* registry = InstanceCollection::Instance;
    SavingCharactersContainer* rescues = registry ? registry->SavingCharactersContainer().Get() : nullptr;
    if (!rescues || rescues->SavingCharacterHandlers().empty()) return;
    if (SavingCharacterHandler* first = rescues->SavingCharacterHandlers().front().Get()) first->SayTutorPhrase(0);
}
