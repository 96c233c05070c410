#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The advertisement wrapper: full-screen breaks between moments of play, at most every so often.
class AllAds : public Component {
public:
    static inline Ref<AllAds> instance;

    // Shows a break for `placement` when `everyNth` moments have passed; comes with the advertisements.
    void ShowInterstitialAd(const std::string& /*placement*/, int /*everyNth*/) {}

protected:
    void OnCreate() override { instance = this; }
};
