/*
 * Builds each share message on request by joining wording from uiTexts with hashtags and links
 * looked up in the configuration; nothing is kept between calls. The shared pieces live in one
 * function each, so changing the join text or the links tail changes the messages built on it.
 */
#include "dialogs/share_texts.h"

#include "config/app_configuration.h"
#include "model/ui_texts.h"

namespace shareTexts {
namespace {

std::string hashTags(const AppConfiguration& configuration) {
    return configuration.getText(AppConfiguration::shareHashTags);
}

}  // namespace

std::string join(const AppConfiguration& configuration) { return uiTexts::shareInvitation(hashTags(configuration)); }

std::string storeLinksTail(const AppConfiguration& configuration) {
    return uiTexts::storeLinksTail(configuration.getText(AppConfiguration::appIphoneLinkKey),
                                   configuration.getText(AppConfiguration::appAndroidLinkKey));
}

// Plain concatenation: no space or newline is added here, so any separation must come from the
// pieces themselves.
std::string invitation(const AppConfiguration& configuration) {
    return join(configuration) + storeLinksTail(configuration);
}

// Ends with its own configured text instead of storeLinksTail, so edits to that tail do not reach
// this message.
std::string mainMenu(const AppConfiguration& configuration) {
    return join(configuration) + configuration.getText(AppConfiguration::socialPostLinks);
}

std::string starsCard(const AppConfiguration& configuration, int stars) {
    return uiTexts::starsCollected(stars, hashTags(configuration)) + storeLinksTail(configuration);
}

std::string askHelp(const AppConfiguration& configuration) {
    return std::string(uiTexts::askForHelp) + "\n" + hashTags(configuration) + storeLinksTail(configuration);
}

}  // namespace shareTexts
