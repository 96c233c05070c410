/*
 * Opens the window on a tap when the craft key is non-zero.
 */
#include "frame/PortalUI.h"

#include "frame/OpenCloseSelf.h"
#include "platform/storage/Prefs.h"

void PortalUI::ShowUI() {
    if (Prefs::GetInt(kEndPortalCraftKey) != 0 && rebordWindow) rebordWindow->Open();
}
