/*
 * Builds the ad wrapper and its helpers on one holder: the consent component comes first, then
 * AllAds receives its key, unit ids and canvas shifter, and only after that do the interstitial,
 * rewarded and banner loaders join it.
 */
#include "scenes/Ads.h"

#include "platform/clients/ServiceSettings.h"
#include "platform/scene/SceneObject.h"
#include "services/AdLoaders.h"
#include "services/AllAds.h"
#include "services/BannerChangingCanvas.h"

AllAds& PutAds(SceneObject& holder, SceneObject& canvas, SceneObject& shown) {
    const ServiceSettings& settings = ServiceSettings::Current();
    // The consent flags go to the service before it starts.
    holder.Add<GDRPPermissions>();
    AllAds& ads = holder.Add<AllAds>();
    ads._serviceKey = settings.adsServiceKey;
    ads.debuggerOn = settings.adsDebugger;
    ads._android = settings.androidUnits;
    ads._ios = settings.iosUnits;
    ads.ChangeCanvas = canvas.Add<BannerChangingCanvas>();
    holder.Add<Interstitials>();
    holder.Add<Rewarded>();
    holder.Add<Banners>();
    shown.Add<IAmHere>();
    return ads;
}
