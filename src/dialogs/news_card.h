// The news card: a white card with a line about the news that slides down from the top of the
// screen, stays a few seconds and slides back up; a tap on it follows the news.
#pragma once

#include <string>

#include "dialogs/news_context.h"

namespace dialogs {

// Shows the card for news of `promoType` on the stage's overlay layer.
void showNewsCard(const NewsContext& news, const std::string& promoType);

}  // namespace dialogs
