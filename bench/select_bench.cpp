// Timings of one selection round over a full metals database of 249 records,
// built in memory: a numeric round as the user runs it (field, range, the
// statistics, sort and classification, with the screen output the round
// makes), the same round's statistics and classification on their own, a
// keyword round, and the recount after a round.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "alloysift/profile.h"
#include "console/scripted_terminal.h"
#include "engine/keyword.h"
#include "engine/program.h"
#include "engine/rounds.h"
#include "engine/selection.h"
#include "engine/shell.h"
#include "printer/printer.h"

namespace sift {
namespace {

constexpr int kRecords = 249;

// A program whose store holds 249 metals with varied values and texts.
struct FullDatabase {
  ScriptedTerminal term;
  MemoryPrinter printer;
  Program p{alloysift_profile(), term, printer};

  FullDatabase() {
    p.pause_ms = 0;
    buildrounds(p);
    const std::array<const char*, 6> names = {"Mild steel", "Stainless steel 316", "Aluminium alloy 6082",
                                              "Free cutting brass", "Phosphor bronze", "Titanium 6Al-4V"};
    const std::array<const char*, 4> elements = {"Fe 98 C 0.2 Mn 0.8 ", "Cu 60 Zn 40 ", "Al 97 Mg 1 Si 1 ",
                                                 "Ti 90 Al 6 V 4 "};
    unsigned seed = 12345;
    auto next = [&seed](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int i = 1; i <= kRecords; ++i) {
      MaterialRecord& r = p.store[i];
      r.field[1] = std::string(names[static_cast<std::size_t>(i) % names.size()]) + " grade " +
                   std::to_string(i) + "\n";
      r.field[2] = "general engineering uses\n";
      r.field[3] = "BS 970 part " + std::to_string(i % 4 + 1) + "\n";
      r.field[20] = "available as bar, sheet and tube\n";
      r.field[21] = std::string(elements[static_cast<std::size_t>(i) % elements.size()]) + "\n";
      for (int c = 1; c <= 19; ++c) r.value[c] = next(1000);
    }
    p.store.finish = kRecords + 1;
    p.recend = p.store.finish;
    p.sel.tally = 1;
  }
};

// The real round: field 12, minimum 300, maximum 600, typed at the keyboard.
void NumericRound(benchmark::State& state) {
  FullDatabase db;
  const std::vector<KeyCode> keys = typed("12\r300\r600\r");
  for (auto _ : state) {
    db.term.push(keys);
    select(db.p);
    benchmark::DoNotOptimize(db.p.sel.noofhits);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(NumericRound);

// Statistics, sort, band and classification of one numeric round, without
// the entries.
void NumericClassify(benchmark::State& state) {
  FullDatabase db;
  Round r;
  r.column = 12;
  for (auto _ : state) {
    typical(db.p, r);
    db.p.mini = 300;
    db.p.maxi = 600;
    classify(db.p, nearband(db.p), r.column);
    benchmark::DoNotOptimize(db.p.sel.noofhits);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(NumericClassify);

// The real keyword round on field 1 ("steel", five texts a record) and the
// element search on field 2 ("Cu", one text a record).
void KeywordRound(benchmark::State& state) {
  FullDatabase db;
  const int field = static_cast<int>(state.range(0));
  const std::vector<KeyCode> keys = typed(field == 2 ? "Cu\r" : "steel\r");
  for (auto _ : state) {
    db.term.push(keys);
    stringget(db.p, field);
    benchmark::DoNotOptimize(db.p.sel.noofhits);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(KeywordRound)->Arg(1)->Arg(2);

// The recount after a round, over records in every standing.
void Countup(benchmark::State& state) {
  FullDatabase db;
  db.p.sel.tally = 2;
  for (int i = 1; i <= kRecords; ++i) {
    db.p.sel.hits[i] = static_cast<std::uint16_t>(i % 4);
    db.p.sel.nmisses[i] = static_cast<std::uint16_t>(3 - i % 4);
  }
  for (auto _ : state) {
    countup(db.p);
    benchmark::DoNotOptimize(db.p.sel.noofnmisses);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(Countup);

}  // namespace
}  // namespace sift

BENCHMARK_MAIN();
