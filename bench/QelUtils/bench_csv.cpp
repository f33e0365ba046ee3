// Parsing a level table of 1,009 rows whose map cells are 880-character level strings.
#include "QelUtils/csv/CSVManager.h"

#include <benchmark/benchmark.h>

namespace {

// Builds the table as two header lines, column names and then column types, followed by 1,009 data
// rows, with every line ended by CRLF.
std::string LevelTable() {
    std::string text = "level,ballNum,map\r\nint,int,string\r\n";
    for (int i = 0; i < 1009; ++i) {
        std::string map(880, '0');
        // Both remainders keep each map character a digit, so no cell contains a comma or line
        // break that would split it. For i = 1 and j = 2, 7 + 26 = 33, 33 % 21 = 12 and 12 % 10 =
        // 2, giving '2'.
        for (std::size_t j = 0; j < map.size(); ++j)
            map[j] = static_cast<char>('0' + (i * 7 + j * 13) % 21 % 10);
        text += std::to_string(i) + "," + std::to_string(20 + i % 30) + "," + map + "\r\n";
    }
    return text;
}

struct LevelRow {
    int level = 0;
    int ballNum = 0;
    std::string map;
    static constexpr auto Fields() {
        return std::tuple{zeph::Field("level", &LevelRow::level), zeph::Field("ballNum", &LevelRow::ballNum),
                          zeph::Field("map", &LevelRow::map)};
    }
};

void ParseLevelTable(benchmark::State& state) {
    // Built once before the loop, so the timing covers only constructing and destroying the table.
    const std::string text = LevelTable();
    for (auto _ : state) {
        zeph::CsvTable table("CSVLevel", text);
        benchmark::DoNotOptimize(table.RowCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseLevelTable)->Unit(benchmark::kMillisecond);

void ReadLevelRows(benchmark::State& state) {
    // Registration stays outside the loop, so only the typed read through LevelRow's field list is
    // timed.
    zeph::CSVManager::Register("CSVLevel", LevelTable());
    for (auto _ : state) benchmark::DoNotOptimize(zeph::CSVManager::ReadRows<LevelRow>("CSVLevel"));
}
BENCHMARK(ReadLevelRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
