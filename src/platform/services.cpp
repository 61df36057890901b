/*
 * Assembles the desktop service set: the system bars, crash log, analytics and ad chain are
 * created here, and roles not assigned stay null.
 */
#include "platform/services.h"

#include "platform/admob_video.h"
#include "platform/desktop_analytics.h"
#include "platform/desktop_crash_log.h"

namespace platform {

Services Services::desktop(const std::filesystem::path& documents, std::unique_ptr<AdSdk> sdk,
                           engine::Stage& stage) {
    Services services;
    services.systemUi = std::make_unique<DesktopSystemUi>();
    services.crashLog = std::make_unique<DesktopCrashLog>(documents);
    services.analytics = std::make_unique<DesktopAnalytics>(documents);
    services.useAdSdk(std::move(sdk), stage);
    return services;
}

void Services::useAdSdk(std::unique_ptr<AdSdk> sdk, engine::Stage& stage) {
    // The order matters: the wrapper is built from the object adSdk now owns and the video from
    // the wrapper, so sdk must not be null.
    adSdk = std::move(sdk);
    admob = std::make_unique<AdmobWrapper>(*adSdk, stage);
    rewardedVideo = std::make_unique<AdmobVideo>(*admob);
}

}  // namespace platform
