// A named document store: a map from keys to JSON values held in memory and written through to
// one JSON file of the same name in the documents folder.
//
// File format: the file holds one JSON object, the map itself, UTF-8, no header. JSON object keys
// are always texts, so a whole-number key is written as its decimal text ("12", "-3") and every
// key read back whose text is the canonical decimal form of a whole number (no sign but "-", no
// leading zero, no "+", within 64 bits) is that number again. A Key is therefore its text: the
// number 12 and the text "12" are one and the same key, and both come back from the file as they
// went in. Nested maps inside values are plain JSON objects; `Key::parse` turns their member names
// back into keys the same way.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_ops.h"

namespace comm {

class Key {
public:
    template <std::integral N>
    requires(!std::same_as<N, bool> && !std::same_as<N, char>) Key(N number)
        : text_(std::to_string(number)) {}
    Key(std::string text) : text_(std::move(text)) {}
    Key(std::string_view text) : text_(text) {}
    Key(const char* text) : text_(text) {}

    // The key as the file's object member name.
    const std::string& text() const { return text_; }
    bool isNumber() const { return number().has_value(); }
    // The whole number the key stands for, when its text is a canonical decimal.
    std::optional<std::int64_t> number() const { return parse(text_); }
    static std::optional<std::int64_t> parse(std::string_view text);

    friend bool operator==(const Key&, const Key&) = default;
    // Spelled out: the browser build's standard library has no <=> for std::string.
    friend std::strong_ordering operator<=>(const Key& a, const Key& b) {
        return a.text_.compare(b.text_) <=> 0;
    }

private:
    std::string text_;
};

class DataSaver {
public:
    // Opens the store `fileName` in `folder`: removes temporary files that an interrupted write
    // of this store left, then reads the file. A missing or empty file gives an empty store; a
    // file that is not a JSON object (unreadable, too big, not JSON, another JSON value) is moved
    // aside as fileName + ".bad" and the store starts empty. Each case that is not a plain
    // missing file writes one console line. `fileName` must be a plain file name (no folder part).
    // `encrypted` is kept and reported but changes nothing: every file is plain JSON.
    DataSaver(std::filesystem::path folder, std::string fileName, bool encrypted = false,
              std::unique_ptr<FileOps> ops = nullptr);
    DataSaver(const DataSaver&) = delete;
    DataSaver& operator=(const DataSaver&) = delete;

    const std::string& fileName() const { return fileName_; }
    bool encrypted() const { return encrypted_; }
    std::filesystem::path path() const { return folder_ / fileName_; }
    // Whether the file was there at open but could not be used (set aside, or empty): what the
    // store held is lost, and owners that can derive it from other stores rebuild it.
    bool damagedAtOpen() const { return damagedAtOpen_; }

    // The value under `key`, or `defaultValue` when the key is absent. A stored false or 0 is
    // answered as such.
    nlohmann::json get(const Key& key, const nlohmann::json& defaultValue = nullptr) const;
    bool has(const Key& key) const;

    // Puts `value` under `key`; null removes the key. Unless `deferSave`, the whole map is on
    // disk before `set` returns (see `save`).
    void set(const Key& key, nlohmann::json value, bool deferSave = false);

    // Writes the whole map now, replacing the file atomically. On failure the old file stays as
    // it was, one console line says what failed, the in-memory values stay in force for the
    // run, the store counts as unsaved until a later save succeeds, and the answer is false.
    bool save();
    // Whether the last save failed: memory holds changes the file does not.
    bool unsaved() const { return unsaved_; }
    // Called after every save with its outcome (the owner of the stores listens).
    void setSaveListener(std::function<void(DataSaver&, bool saved)> listener) { listener_ = std::move(listener); }

    // The whole map, a JSON object keyed by key text.
    const nlohmann::json& data() const { return data_; }
    std::vector<Key> keys() const;

private:
    std::filesystem::path folder_;
    std::string fileName_;
    bool encrypted_;
    bool damagedAtOpen_ = false;
    bool unsaved_ = false;
    std::function<void(DataSaver&, bool)> listener_;
    std::unique_ptr<FileOps> ops_;
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace comm
