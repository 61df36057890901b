/*
 * Sends an invitation in three steps: copy the picture, schedule the reward if the share count is
 * still 0, raise the count and schedule the share itself. The share starts after 500 ms and the
 * coins follow at 6000 ms.
 */
#include "dialogs/share_for_hints.h"

#include <system_error>

#include "config/app_configuration.h"
#include "dialogs/share_texts.h"
#include "engine/base/console.h"
#include "engine/scene/scope.h"
#include "model/coins_manager.h"
#include "platform/share.h"
#include "storage/app_settings.h"

namespace dialogs {

std::string ShareForHints::copyPicture() const {
    const std::filesystem::path from = m_.resources / shippedPicture, to = m_.documents / pictureName;
    std::error_code error;
    // Overwriting lets later shares succeed although the copy from an earlier one is still there.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        engine::console("share for hints: cannot copy " + from.string() + " to " + to.string() + " (" +
                        error.message() + "); sharing the text alone");
        return {};
    }
    return to.string();
}

void ShareForHints::share(const std::string& network) {
    const std::string picture = copyPicture();
    const auto times = m_.settings.getInt(AppSettings::shareTimes);
    if (times == 0) {
        m_.appScope.performWithDelay(rewardDelayMs, [&coins = m_.coinsManager] { coins.update(rewardCoins); });
    }
    m_.settings.set(AppSettings::shareTimes, times + 1);
    // Unlike the reward, which holds only the coins manager, this call holds `this`, so the object
    // must outlive the delay.
    m_.appScope.performWithDelay(shareDelayMs, [this, network, picture] {
        m_.share.shareTo(network, shareTexts::invitation(m_.configuration), picture);
    });
}

}  // namespace dialogs
