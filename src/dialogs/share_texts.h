// The texts the game shares, made of the configured hashtags and links: the join text ("انضم
// إلى " and the hashtags) and the store-links tail (the iPhone and Android store pages) are the
// fixed pieces most of them end with.
#pragma once

#include <string>

class AppConfiguration;

namespace shareTexts {

std::string join(const AppConfiguration& configuration);
std::string storeLinksTail(const AppConfiguration& configuration);

// The join text and the store-links tail: the share for hints and the settings' "send the game".
std::string invitation(const AppConfiguration& configuration);
// The main menu's share button: the join text and the configured social post links.
std::string mainMenu(const AppConfiguration& configuration);
// The stars card: "جمعت 10 نجوم في " and the hashtags, then the store-links tail.
std::string starsCard(const AppConfiguration& configuration, int stars);
// A clue shared for help: the call for help on a line, the hashtags, the store-links tail.
std::string askHelp(const AppConfiguration& configuration);

}  // namespace shareTexts
