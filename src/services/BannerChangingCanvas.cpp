/*
 * Being enabled triggers the ad wrapper's canvas, if both exist.
 */
#include "services/BannerChangingCanvas.h"

#include "services/AllAds.h"

void IAmHere::OnEnable() {
    AllAds* ads = AllAds::instance.Get();
    if (BannerChangingCanvas* canvas = ads ? ads->ChangeCanvas.Get() : nullptr) canvas->ChangeCanvas();
}
