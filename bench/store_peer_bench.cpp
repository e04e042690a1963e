// The store against a peer that rewrites one whole XML file on each flush (temp file + rename, no
// sync, as our journal's commits): the same frames through both, the ratio reported.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/settings.h"

namespace {

namespace fs = std::filesystem;

// Every key serialised to one file at each flush, as a whole-file key-value store does.
class XmlFileStore {
public:
    explicit XmlFileStore(fs::path path) : path_(std::move(path)) {}
    void set(const std::string& key, const std::string& value) {
        values_[key] = value;
        dirty_ = true;
    }
    const std::string* get(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    void flush() {
        if (!dirty_) return;
        std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<map>\n";
        for (const auto& [k, v] : values_) {
            text += "  <string name=\"";
            escape(text, k);
            text += "\">";
            escape(text, v);
            text += "</string>\n";
        }
        text += "</map>\n";
        const fs::path temp = path_.string() + ".tmp";
        if (std::FILE* f = std::fopen(temp.c_str(), "wb")) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
            std::rename(temp.c_str(), path_.c_str());
        }
        dirty_ = false;
    }

private:
    static void escape(std::string& out, const std::string& s) {
        for (char c : s) {
            switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
            }
        }
    }
    fs::path path_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

struct Dir {
    Dir() {
        std::string pattern = (fs::temp_directory_path() / "store-peer-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path = made;
    }
    ~Dir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

double now() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The calling thread's own CPU time: what a frame costs it, whatever else the machine runs.
double threadCpu() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string key(int i) { return "event_" + std::to_string(i) + "_config"; }

// A record of n slots as the packed records store it: numbers joined by '*'.
std::string record(int n, int round) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string((i * 7 + round) % 1000) + "*";
    return s;
}

enum Frame { kOneRecord, k248Keys, k10000Keys };

// Times our store's frame on the main thread, the changes and their hand-over to the writer (the
// reported time: the thread's own CPU time, so that a loaded machine does not hide it; wall_us is
// the same on the clock), its way to the disk (disk_us: the frame's start until the file has it),
// and the peer's same frame (peer_us, CPU time too) on its only thread. Budgets: one record (1,000 other keys stored)
// under 20 us and 10x the peer; 248 keys under 120 us and 2x the peer.
void BM_StoreFrameAgainstPeer(benchmark::State& state) {
    const auto frame = static_cast<Frame>(state.range(0));
    Dir dir;
    engine::Settings ours;
    ours.open((dir.path / "player.db").string());
    XmlFileStore peer(dir.path / "player.xml");
    for (int i = 0; i < 1000; ++i) {
        ours.setString("other_" + std::to_string(i), std::to_string(i * 13));
        peer.set("other_" + std::to_string(i), std::to_string(i * 13));
    }
    ours.commit();
    peer.flush();
    const int keys = frame == kOneRecord ? 1 : frame == k248Keys ? 248 : 10000;
    std::vector<std::string> names;
    for (int i = 0; i < keys; ++i) names.push_back(key(i));
    int round = 0;
    double oursTotal = 0, wallTotal = 0, diskTotal = 0, peerTotal = 0;
    std::vector<std::string> texts(static_cast<std::size_t>(keys));
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < keys; ++i)
            texts[static_cast<std::size_t>(i)] = frame == kOneRecord ? record(248, round) : std::to_string(round + i);
        double t0 = now();
        const double cpu0 = threadCpu();
        for (int i = 0; i < keys; ++i) ours.setString(names[static_cast<std::size_t>(i)], texts[static_cast<std::size_t>(i)]);
        ours.commitInBackground();
        const double oursTime = threadCpu() - cpu0;
        wallTotal += now() - t0;
        ours.finishBackgroundCommits();
        diskTotal += now() - t0;
        const double peer0 = threadCpu();
        for (int i = 0; i < keys; ++i) peer.set(names[static_cast<std::size_t>(i)], texts[static_cast<std::size_t>(i)]);
        peer.flush();
        peerTotal += threadCpu() - peer0;
        oursTotal += oursTime;
        state.SetIterationTime(oursTime);
    }
    state.counters["wall_us"] = benchmark::Counter(wallTotal * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["disk_us"] = benchmark::Counter(diskTotal * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["peer_us"] = benchmark::Counter(peerTotal * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["x_peer"] = oursTotal > 0 ? peerTotal / oursTotal : 0;
    state.counters["budget_us"] = frame == kOneRecord ? 20 : frame == k248Keys ? 120 : 5000;
    state.counters["budget_x_peer"] = frame == kOneRecord ? 10 : frame == k248Keys ? 2 : 0;
}
BENCHMARK(BM_StoreFrameAgainstPeer)
    ->Arg(kOneRecord)
    ->Arg(k248Keys)
    ->Arg(k10000Keys)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Budget: a read under 60 ns (the peer: a map lookup of the text, still to be parsed). An
// iteration is a batch of reads; read_ns and peer_ns are per read.
void BM_StoreReadAgainstPeer(benchmark::State& state) {
    Dir dir;
    engine::Settings ours;
    ours.open((dir.path / "player.db").string());
    XmlFileStore peer(dir.path / "player.xml");
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i) {
        names.push_back(key(i));
        ours.setInt(names.back(), i);
        peer.set(names.back(), std::to_string(i));
    }
    ours.commit();
    std::size_t i = 0;
    double peerTotal = 0, oursTotal = 0;
    constexpr int kBatch = 256;
    for (auto _ : state) {
        double t0 = now();
        for (int k = 0; k < kBatch; ++k) benchmark::DoNotOptimize(ours.getInt(names[(i + k) % names.size()], -1));
        const double oursTime = now() - t0;
        t0 = now();
        for (int k = 0; k < kBatch; ++k) {
            const std::string* text = peer.get(names[(i + k) % names.size()]);
            benchmark::DoNotOptimize(text ? std::atoi(text->c_str()) : -1);
        }
        peerTotal += now() - t0;
        oursTotal += oursTime;
        i = (i + kBatch) % names.size();
        state.SetIterationTime(oursTime);
    }
    const double reads = static_cast<double>(state.iterations()) * kBatch;
    state.counters["read_ns"] = reads > 0 ? oursTotal * 1e9 / reads : 0;
    state.counters["peer_ns"] = reads > 0 ? peerTotal * 1e9 / reads : 0;
    state.counters["x_peer"] = oursTotal > 0 ? peerTotal / oursTotal : 0;
    state.counters["budget_ns"] = 60;
}
BENCHMARK(BM_StoreReadAgainstPeer)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
