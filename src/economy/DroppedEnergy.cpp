/*
 * Credits energy through the counter, so that its label is redrawn too, and then requests an
 * interstitial.
 */
#include "economy/DroppedEnergy.h"

#include "economy/EnergyCounter.h"
#include "frame/InstanceCollection.h"
#include "services/AllAds.h"

void DroppedEnergy::Credit() {
    InstanceCollection* registry = InstanceCollection::Instance;
    if (registry && registry->EnergyCounter()) registry->EnergyCounter()->Add(_addCount);
    if (AllAds* ads = AllAds::instance) ads->ShowInterstitialAd("gem_pickup", 1);
}
