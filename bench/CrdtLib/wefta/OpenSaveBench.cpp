// Opening a document from its whole-state update (decode + integrate) and saving it again, for a
// map-heavy document shaped like a project: nested maps and arrays of maps.
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Update.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"

#include "bench/Support/ThreadCpuClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <string>

using namespace wefta;

namespace
{
	// The process's peak resident memory (VmHWM) in bytes.
	double peak_resident()
	{
		std::ifstream status("/proc/self/status");
		std::string line;
		while (std::getline(status, line))
		{
			// Searching backwards from position 0 can only match at the start of the line, so this
			// is a prefix test.
			if (line.rfind("VmHWM:", 0) == 0)
			{
				// The kernel writes this value in kB. stod skips the leading blanks and stops at
				// the unit, so "2048 kB" gives 2048 * 1024 = 2097152.
				return std::stod(line.substr(6)) * 1024;
			}
		}
		return 0;
	}

	// Bytes allocated from the heap and not yet freed.
	size_t heap_in_use()
	{
		const struct mallinfo2 info = mallinfo2();
		// uordblks leaves out blocks that malloc maps directly with mmap. hblkhd adds them, so
		// large buffers are counted too.
		return info.uordblks + info.hblkhd;
	}

	// About `items` items: levels of walls, each wall a map of a few fields.
	std::vector<uint8_t> project_state(size_t items)
	{
		DocOptions options = doc::default_options();
		// A fixed client id keeps the encoded state independent of the id the default options
		// carry.
		options.client_id = 7;
		Doc d(options);
		WriteTransaction txn = doc::begin_write(d);
		MapRef root(txn.get_or_create_type("root", TypeRef(TypeTag::Map)));
		root.insert_any(txn, "schemaVersion", Any::string("20251002_151405"));
		Item* levels_item = root.insert(txn, "levels", InsertableValue::array({}));
		ArrayRef levels(levels_item->content.branch());
		size_t made = 2;
		int level = 0;
		// The target is checked only before each step, so the count can end slightly above it. A
		// full level adds 4 + 200 * 5 = 1004; for 100000, 99 full levels reach 99398, and the next
		// level stops after 120 walls at 100002.
		while (made < items)
		{
			(void)levels.push_back(txn, InsertableValue::map({}));
			// One map is pushed per pass, so the level number is also the index of the map just
			// added.
			MapRef l(levels.get(txn, static_cast<uint32_t>(level))->as_branch());
			l.insert_any(txn, "name", Any::string("Level " + std::to_string(level)));
			l.insert_any(txn, "elevation", Any::number(level * 304.8));
			Item* walls_item = l.insert(txn, "walls", InsertableValue::array({}));
			ArrayRef walls(walls_item->content.branch());
			made += 4;
			for (int w = 0; w < 200 && made < items; ++w)
			{
				std::vector<std::pair<SharedString, InsertableValue>> fields;
				fields.emplace_back(SharedString("guid"), InsertableValue(Any::string("6F9619FF8B86D011B42D00C04FC964" + std::to_string(w))));
				fields.emplace_back(SharedString("x"), InsertableValue(Any::number(w * 12.5)));
				fields.emplace_back(SharedString("y"), InsertableValue(Any::number(w * 3.25 + 0.1)));
				fields.emplace_back(SharedString("thickness"), InsertableValue(Any::number(20)));
				(void)walls.push_back(txn, InsertableValue::map(std::move(fields)));
				made += 5;
			}
			++level;
		}
		txn.commit();
		// An empty state vector says the receiver has nothing yet, so the whole state is encoded.
		return store::encode_state_as_update_v1(txn.store(), StateVector());
	}

	size_t item_count(const Doc& d)
	{
		size_t n = 0;
		for (const auto& [client, list] : d.shared().store.blocks.entries())
		{
			n += list.size();
		}
		return n;
	}
}

static void BM_OpenDocument(benchmark::State& state)
{
	const std::vector<uint8_t> bytes = project_state(static_cast<size_t>(state.range(0)));
	size_t items = 0;
	double rss = 0;
	double open_seconds = 0;
	double open_cpu_seconds = 0;
	for (auto _ : state)
	{
		state.PauseTiming();
		// Taken before the document exists, so its own allocations count towards the growth
		// measured below.
		const size_t before = heap_in_use();
		// The optional lets reset() destroy the document while timing is paused.
		std::optional<Doc> d{Doc(doc::default_options())};
		state.ResumeTiming();
		const auto start = std::chrono::steady_clock::now();
		const auto cpu_start = ThreadCpuClock::now();
		{
			// The block ends the transaction and frees the decoded update before the clocks are
			// read, so their teardown counts as opening time and the update is gone when the heap
			// is measured.
			ReadResult<Update> update = Update::decode_v1(bytes);
			WriteTransaction txn = doc::begin_write(*d);
			(void)txn.apply_update(std::move(update).value());
		}
		open_cpu_seconds += std::chrono::duration<double>(ThreadCpuClock::now() - cpu_start).count();
		open_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		state.PauseTiming();
		items = item_count(*d);
		// Measured while the document is still alive; the largest growth of the iterations is
		// kept.
		rss = std::max(rss, static_cast<double>(heap_in_use() - before));
		d.reset();
		state.ResumeTiming();
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
	constexpr double goal_mb_per_second = 80;
	// The seconds are a total over the iterations, so 5 MB opened three times in 0.3 s gives 5 /
	// 0.1 = 50 MB/s.
	const auto rate = [&](double seconds) { return static_cast<double>(bytes.size()) / 1e6 / (seconds / static_cast<double>(state.iterations())); };
	// The goal is held against the CPU time, which a loaded machine inflates least.
	const double mb_per_second = rate(open_cpu_seconds);
	state.counters["open_MB_per_s"] = rate(open_seconds);
	state.counters["open_cpu_MB_per_s"] = mb_per_second;
	state.counters["goal_MB_per_s"] = goal_mb_per_second;
	state.counters["open_per_goal"] = mb_per_second / goal_mb_per_second;
	state.counters["goal_met"] = mb_per_second >= goal_mb_per_second ? 1 : 0;
	state.counters["update_MB"] = static_cast<double>(bytes.size()) / 1e6;
	state.counters["items"] = static_cast<double>(items);
	state.counters["update_bytes_per_item"] = static_cast<double>(bytes.size()) / static_cast<double>(items);
	state.counters["heap_bytes_per_item"] = rss / static_cast<double>(items);
	// This peak belongs to the whole process and never falls, so it also covers building the input
	// and benchmarks run earlier.
	state.counters["peak_rss_MB"] = peak_resident() / 1e6;
}
BENCHMARK(BM_OpenDocument)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_SaveDocument(benchmark::State& state)
{
	const std::vector<uint8_t> bytes = project_state(static_cast<size_t>(state.range(0)));
	// Loaded once outside the loop; the iterations only read it, so each one encodes the same
	// state.
	Doc d(doc::default_options());
	(void)doc::apply_update_v1(d, bytes);
	size_t out = 0;
	for (auto _ : state)
	{
		ReadTransaction txn = doc::begin_read(d);
		std::vector<uint8_t> saved = store::encode_state_as_update_v1(txn.store(), StateVector());
		out = saved.size();
		benchmark::DoNotOptimize(saved.data());
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out));
	state.counters["update_MB"] = static_cast<double>(out) / 1e6;
}
BENCHMARK(BM_SaveDocument)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
