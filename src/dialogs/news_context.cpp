/*
 * Passes a configured link to the URL opener, or leaves a debug line when the link is not set.
 */
#include "dialogs/news_context.h"

#include "engine/base/console.h"
#include "engine/system/url_opener.h"

namespace dialogs {

void openLink(engine::UrlOpener& urls, const std::string& link) {
    if (link.empty() || link == "xxx") {
        engine::debug("news: the link is not set; nothing opens");
        return;
    }
    urls.openURL(link);
}

}  // namespace dialogs
