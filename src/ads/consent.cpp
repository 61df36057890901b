/*
 * Drives the consent form through SDK events: a refresh leads to the rule check, which may load
 * the form, and a loaded form is shown.
 */
#include "ads/consent.h"

#include "engine/base/console.h"

namespace ads {

// With `considered` at 1, an "obtained" consent still brings up an available form; at 2 it does
// not.
bool consentFormNeeded(int considered, const platform::ConsentInfo& info) {
    if (considered >= 1 && info.consentStatus == "notRequired") return false;
    if (considered >= 2 && info.consentStatus == "obtained") return false;
    return info.formStatus == "available";
}

void Consent::init() {
    if (started_) return;
    started_ = true;
    // The callback keeps `this`, so this object must live as long as the SDK may report events.
    wrapper_.umpInit([this](const platform::AdSdkEvent& event) { onEvent(event); });
}

void Consent::onEvent(const platform::AdSdkEvent& event) {
    if (event.phase == "loaded") {
        wrapper_.showConsentForm();
    } else if (event.phase == "refreshed") {
        const platform::ConsentInfo info = wrapper_.getConsentFormStatus();
        engine::debug("ump status " + info.formStatus + " " + info.consentStatus);
        if (consentFormNeeded(static_cast<int>(configuration_.getInt(AppConfiguration::consentConsiderStatus)), info))
            wrapper_.loadConsentForm();
    } else if (event.phase == "failed") {
        engine::console("ump: the consent flow failed; ads are asked for without personal data");
    }
}

}  // namespace ads
