// The ad consent flow at launch: asks the SDK to refresh what it knows of the player's consent,
// loads the SDK's form when the rules say the player must see it, and shows it once loaded. The
// form, the answer and where it is kept are the SDK's.
#pragma once

#include "config/app_configuration.h"
#include "platform/admob_wrapper.h"
#include "platform/ads.h"

namespace ads {

// Whether the form must be shown: `considered` is how many consent states count as settled
// (0 none, 1 "notRequired", 2 also "obtained"); without an available form, never.
bool consentFormNeeded(int considered, const platform::ConsentInfo& info);

class Consent final : public platform::AdConsent {
public:
    Consent(platform::AdmobWrapper& wrapper, const AppConfiguration& configuration)
        : wrapper_(wrapper), configuration_(configuration) {}

    // Nothing to read when the module loads: the consent is the SDK's to keep.
    void load() override {}
    // Runs once; later calls do nothing.
    void start() override { init(); }
    void init();

private:
    void onEvent(const platform::AdSdkEvent& event);

    platform::AdmobWrapper& wrapper_;
    const AppConfiguration& configuration_;
    bool started_ = false;
};

}  // namespace ads
