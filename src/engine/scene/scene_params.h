// Parameters handed to a scene: a small record of named values (numbers, texts, flags) and
// shared objects of any type (a clue, a board).
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SceneParams {
public:
    using Value = std::variant<bool, int, double, std::string, std::any>;

    SceneParams& set(std::string key, bool value) { return put(std::move(key), value); }
    SceneParams& set(std::string key, int value) { return put(std::move(key), value); }
    SceneParams& set(std::string key, double value) { return put(std::move(key), value); }
    SceneParams& set(std::string key, std::string value) { return put(std::move(key), std::move(value)); }
    SceneParams& set(std::string key, const char* value) { return put(std::move(key), std::string(value)); }
    template <class T>
    SceneParams& set(std::string key, std::shared_ptr<T> object) {
        return put(std::move(key), std::any(std::move(object)));
    }

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    void erase(std::string_view key);
    bool empty() const { return values_.empty(); }

    // Each gives nothing when the key is missing or holds another kind of value; an int also
    // reads as a double and a whole double as an int.
    std::optional<bool> getBool(std::string_view key) const;
    std::optional<int> getInt(std::string_view key) const;
    std::optional<double> getDouble(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;
    template <class T>
    std::shared_ptr<T> getObject(std::string_view key) const {
        auto found = values_.find(key);
        if (found == values_.end()) return nullptr;
        auto* any = std::get_if<std::any>(&found->second);
        if (!any) return nullptr;
        auto* object = std::any_cast<std::shared_ptr<T>>(any);
        return object ? *object : nullptr;
    }

private:
    SceneParams& put(std::string key, Value value) {
        values_.insert_or_assign(std::move(key), std::move(value));
        return *this;
    }
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
