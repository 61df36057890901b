// A stand-in for the dialogs, video, achievements and analytics around the hints that writes
// down every call, with a way to answer the last popup.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hints/hint_services.h"

namespace hints_testing {

class FakeHintServices final : public HintServices {
public:
    void showPopup(dialogs::PopupOptions options) override { popups.push_back(std::move(options)); }
    void showGetHints(const std::string& method) override { getHints.push_back(method); }
    std::optional<std::string> getMyNetworkLink() override { return followLink; }
    std::optional<std::string> getMyNetworkName() override { return networkName; }
    void openURL(const std::string& url) override { opened.push_back(url); }
    void loadVideo() override { ++videoLoads; }
    bool isVideoAvailable() override { return videoAvailable; }
    void showVideo() override { ++videosShown; }
    void unlockAchievement(const std::string& name) override { unlocked.push_back(name); }
    void reportOnce(const std::string& name) override { once.push_back(name); }
    void report(const std::string& category, const std::string& action, const std::string& label) override {
        reports.push_back(category + "|" + action + "|" + label);
    }

    // Presses a button of the last popup shown.
    void answer(bool yes) {
        ASSERT_FALSE(popups.empty());
        popups.back().onComplete(yes ? "positive" : "negative", engine::TouchEvent{});
    }

    std::vector<dialogs::PopupOptions> popups;
    std::vector<std::string> getHints, opened, unlocked, once, reports;
    std::optional<std::string> followLink;
    std::optional<std::string> networkName;
    bool videoAvailable = false;
    int videoLoads = 0;
    int videosShown = 0;
};

}  // namespace hints_testing
