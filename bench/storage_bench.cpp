// The cost of a store's safe write-through next to a plain overwrite, and of reading a store at
// start-up. Run from a folder on the disk the game will use: TMPDIR picks where the files go.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "storage/comm_datasaver.h"
#include "storage/json_values.h"

namespace {

constexpr int storeKeys = 300;

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tilwan-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A store the size of the biggest ones in play: board statuses keyed by board number.
void fill(comm::DataSaver& store) {
    for (int key = 1; key <= storeKeys; ++key)
        store.set(key, "0011010011100101100111001" + std::to_string(key), true);
    store.save();
}

void BM_SetWithFsync(benchmark::State& state) {
    Folder folder;
    comm::DataSaver store(folder.path(), "puzzles_stats_file");
    fill(store);
    int value = 0;
    for (auto _ : state) store.set(17, ++value);
    state.SetLabel(std::to_string(comm::encodeJson(store.data()).size()) + " bytes a write");
}
BENCHMARK(BM_SetWithFsync)->Unit(benchmark::kMicrosecond);

// What the store would cost without the safety: truncate the file and write it, no fsync.
void BM_PlainOverwriteWithoutFsync(benchmark::State& state) {
    Folder folder;
    comm::DataSaver store(folder.path(), "puzzles_stats_file");
    fill(store);
    const auto path = store.path();
    nlohmann::json data = store.data();
    int value = 0;
    for (auto _ : state) {
        data["17"] = ++value;
        const std::string text = comm::encodeJson(data);
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != ssize_t(text.size()))
            state.SkipWithError("write failed");
        ::close(fd);
    }
}
BENCHMARK(BM_PlainOverwriteWithoutFsync)->Unit(benchmark::kMicrosecond);

void BM_OpenStoreAtStartUp(benchmark::State& state) {
    Folder folder;
    {
        comm::DataSaver store(folder.path(), "puzzles_stats_file");
        fill(store);
    }
    for (auto _ : state) {
        comm::DataSaver store(folder.path(), "puzzles_stats_file");
        benchmark::DoNotOptimize(store.data().size());
    }
}
BENCHMARK(BM_OpenStoreAtStartUp)->Unit(benchmark::kMicrosecond);

// A damaged or hostile store: one list of `state.range(0)` empty maps. Opening it must grow
// linearly with the list (160 000 maps are 480 kB).
void BM_OpenStoreOfManyMaps(benchmark::State& state) {
    Folder folder;
    {
        std::string text = "{\"a\":[";
        for (std::int64_t i = 0; i < state.range(0); ++i) text += i ? ",{}" : "{}";
        text += "]}";
        std::FILE* file = std::fopen((folder.path() / "settings").c_str(), "wb");
        if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size()) std::abort();
        std::fclose(file);
    }
    for (auto _ : state) {
        comm::DataSaver store(folder.path(), "settings");
        benchmark::DoNotOptimize(store.data().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenStoreOfManyMaps)->RangeMultiplier(4)->Range(10'000, 160'000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
