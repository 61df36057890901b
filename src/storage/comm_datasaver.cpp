/*
 * Loads one JSON object from a file into memory at construction, answers reads from memory, and
 * writes the whole map back on each save. A file with unusable content is renamed aside before the
 * store goes on empty. A save records its outcome first and then tells the listener, which is how
 * the owner of several stores learns of failures. Keys are plain texts, and parsing one as a
 * number accepts a single spelling per number.
 */
#include "storage/comm_datasaver.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/base/console.h"
#include "storage/io_utils.h"
#include "storage/json_values.h"

namespace comm {

std::optional<std::int64_t> Key::parse(std::string_view text) {
    // The longest 64-bit value, -9223372036854775808, has 19 digits and a sign, so 20 characters
    // are enough.
    if (text.empty() || text.size() > 20) return std::nullopt;
    const bool negative = text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // "0" passes, while "-", "-0" and "007" are refused: two spellings of one number would be two
    // different keys in the map.
    if (digits.empty() || (digits.front() == '0' && (digits.size() > 1 || negative))) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Digits alone do not prove the range: 9223372036854775808 gets this far and is refused here
    // as an overflow.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

namespace {

// Damaged copies kept aside per store; past that the newest replaces the last.
constexpr int maxBadCopies = 20;

// The name is joined to the folder, so a slash could lead out of it, and a NUL would cut the path
// short when it is passed on as a C string.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

DataSaver::DataSaver(std::filesystem::path folder, std::string fileName, bool encrypted,
                     std::unique_ptr<FileOps> ops)
    : folder_(std::move(folder)),
      fileName_(std::move(fileName)),
      encrypted_(encrypted),
      ops_(ops ? std::move(ops) : std::make_unique<PosixFileOps>()) {
    if (!isPlainFileName(fileName_))
        throw std::invalid_argument("a store name must be a plain file name: \"" + fileName_ + "\"");

    const auto file = path();
    ioUtils::removeStaleTemporaries(file, *ops_);
    ioUtils::JsonFile read = ioUtils::readJsonFile(file, *ops_);
    using State = ioUtils::JsonFile::State;
    std::string problem;
    switch (read.state) {
        case State::missing:
            return;
        case State::empty:
            damagedAtOpen_ = true;
            engine::console(fileName_ + ": the file is empty, starting empty");
            return;
        case State::ok:
            if (read.value.is_object()) {
                data_ = std::move(read.value);
                return;
            }
            problem = std::string("holds a JSON ") + read.value.type_name() + ", not a map";
            break;
        case State::invalid:
            problem = "not valid JSON (" + read.error + ")";
            break;
        case State::tooBig:
            problem = "too big to be a store (" + read.error + ")";
            break;
        case State::unreadable:
            problem = "cannot be read (" + read.error + ")";
            break;
    }
    damagedAtOpen_ = true;
    // Kept aside rather than overwritten by the next save, so the content can still be recovered;
    // a file set aside earlier is kept too (NAME.bad, then NAME.bad.2, NAME.bad.3...).
    std::string asideName = fileName_ + ".bad";
    // With NAME.bad and NAME.bad.2 present the result is NAME.bad.3. Once n passes 20 the name
    // stays NAME.bad.20 even if that file exists, and the rename replaces it.
    for (int n = 2; std::filesystem::exists(folder_ / asideName) && n <= maxBadCopies; ++n)
        asideName = fileName_ + ".bad." + std::to_string(n);
    const auto aside = (folder_ / asideName).string();
    // If the rename fails, the damaged file stays under the store's own name until the next
    // successful save replaces it.
    if (ops_->rename(file.c_str(), aside.c_str()) == 0) {
        engine::console(fileName_ + ": " + problem + ", kept as " + asideName + ", starting empty");
    } else {
        engine::console(fileName_ + ": " + problem + ", and it could not be kept as " + asideName + " (" +
                        std::strerror(errno) + "), starting empty");
    }
}

nlohmann::json DataSaver::get(const Key& key, const nlohmann::json& defaultValue) const {
    const auto found = data_.find(key.text());
    return found == data_.end() ? defaultValue : *found;
}

bool DataSaver::has(const Key& key) const { return data_.contains(key.text()); }

void DataSaver::set(const Key& key, nlohmann::json value, bool deferSave) {
    if (value.is_null())
        data_.erase(key.text());
    else
        data_[key.text()] = std::move(value);
    // A deferred change does not mark the store as unsaved; it reaches the disk with the next save
    // of this store, which the caller has to bring about.
    if (!deferSave) save();
}

bool DataSaver::save() {
    unsaved_ = !ioUtils::writeFileAtomically(path(), encodeJson(data_), *ops_, fileName_);
    // `unsaved_` must be up to date before this call, because the listener may ask every store for
    // it.
    if (listener_) listener_(*this, !unsaved_);
    return !unsaved_;
}

std::vector<Key> DataSaver::keys() const {
    std::vector<Key> keys;
    keys.reserve(data_.size());
    // A JSON object keeps its members sorted by text, so the key 10 comes before the key 9.
    for (const auto& item : data_.items()) keys.emplace_back(item.key());
    return keys;
}

}  // namespace comm
