// Remote configuration values set by the test: `set("allOpen", "true")` makes
// `AppConfiguration::get(allOpen)` answer true, read by the same rule as fetched values.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "config/remote_config_source.h"

namespace testing_support {

class FakeRemoteConfig : public comm::RemoteConfigSource {
public:
    void set(const std::string& key, std::string text) { values_[key] = std::move(text); }
    void clear() { values_.clear(); }
    int refreshes() const { return refreshes_; }

    std::string valueText(std::string_view key) const override {
        const auto found = values_.find(key);
        return found == values_.end() ? std::string() : found->second;
    }
    void refresh() override { ++refreshes_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    int refreshes_ = 0;
};

}  // namespace testing_support
