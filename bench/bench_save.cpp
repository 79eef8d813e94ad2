// Loading the save file as start-up does, from a real file: read it (the page cache holds it after
// the first pass) and take the record from it. A typical file, and 1 MB files made to be as costly
// as the loader allows, each of the kinds that once crashed it or made it slow.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "game/persistence/SaveBlock.h"
#include "game/persistence/SaveBlockJson.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHostileSize = engine::kSmallFileLimit;

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "tavrin-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path Write(const std::string& content) const {
        const fs::path file = path_ / "save.dat";
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

private:
    fs::path path_;
};

std::string TypicalSave() {
    game::SaveBlock b;
    b.kvPlayerID = "Q2W3E4R5T6";
    b.playerNames = {"Ann Lee", "Jack"};
    b.chosenAvatar = {4, 1};
    b.sensitivityValue = 1.25f;
    b.musicVolVal = 0.6f;
    b.timePlayed = 86'400;
    b.gamesPlayedVsCPU = 140;
    b.gamesWonVsCPU = 71;
    b.ballsPotted = 5'321;
    b.snHiBrk = 87;
    b.snHiFrmScr = 104;
    return game::SaveBlockToJson(b);
}

// Fills the rest of 1 MB with `unit` after `head`, then closes with `tail`.
std::string Padded(const std::string& head, const std::string& unit, const std::string& tail) {
    std::string text = head;
    while (text.size() + unit.size() + tail.size() <= kHostileSize) text += unit;
    return text + tail;
}

std::string Hostile(int kind) {
    switch (kind) {
        case 0:  // Nested without end: refused at the 65th level.
            return Padded(R"({"a":)", "[", "");
        case 1:  // Unknown keys: refused at the 1025th.
            return Padded(R"({"snHiBrk":1)", R"(,"unknownKey":0)", "}");
        case 2:  // One unknown key holding a megabyte of numbers: all of it is read.
            return Padded(R"({"snHiBrk":1,"a":[0)", ",1.5e3", "]}");
        case 3:  // A megabyte of escapes in a name the record keeps: all of it is decoded.
            return Padded(R"({"playerNames":[")", R"(\u00e9\n)", R"(",""]})");
        default:  // A valid record and then a megabyte of white space and one stray byte.
            return Padded(TypicalSave(), " ", "x");
    }
}

void Load(benchmark::State& state, const std::string& content) {
    BenchFolder folder;
    const fs::path file = folder.Write(content);
    for (auto _ : state) {
        engine::SmallFile read = engine::ReadSmallFile(file);
        game::SaveBlock block;
        const game::SaveBlockReading reading = game::ReadSaveBlock(read.bytes, block);
        benchmark::DoNotOptimize(reading.unreadable.size());
        benchmark::DoNotOptimize(block.snHiBrk);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * content.size()));
}

void BM_LoadTypicalSave(benchmark::State& state) { Load(state, TypicalSave()); }
BENCHMARK(BM_LoadTypicalSave)->Unit(benchmark::kMicrosecond);

void BM_LoadHostileSave(benchmark::State& state) {
    static const char* const kNames[] = {"deep nesting", "many keys", "long array", "long escaped name",
                                         "trailing byte"};
    state.SetLabel(kNames[state.range(0)]);
    Load(state, Hostile(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_LoadHostileSave)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
