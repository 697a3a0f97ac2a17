// Local writes and their commit: many map sets in one transaction, and one set per transaction.
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/types/MapRef.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace wefta;

namespace
{
	std::vector<std::string> keys(int n)
	{
		std::vector<std::string> out;
		out.reserve(static_cast<size_t>(n));
		for (int i = 0; i < n; ++i)
		{
			out.push_back("key-" + std::to_string(i));
		}
		return out;
	}
}

// Each iteration begins with an empty document, so every set adds a new key and creating the
// document is part of the time.
static void BM_MapSetsInOneTransaction(benchmark::State& state)
{
	const std::vector<std::string> names = keys(10000);
	for (auto _ : state)
	{
		Doc d;
		MapRef root(doc::get_or_create_root_map(d, "root"));
		size_t bytes = 0;
		std::optional<Subscription> sub = doc::observe_update(d, [&](WriteTransaction&, const std::vector<uint8_t>& update) { bytes += update.size(); });
		{
			// The transaction lives only in this inner block, so it has ended before bytes is
			// read.
			WriteTransaction txn = doc::begin_write(d);
			for (const std::string& name : names)
			{
				root.insert_any(txn, name, Any::number(1.5));
			}
		}
		benchmark::DoNotOptimize(bytes);
	}
	state.SetItemsProcessed(state.iterations() * 10000);
	// The inverted rate is in seconds per set: 10 iterations, or 100000 sets, in 0.5 seconds give
	// 5e-6, shown as 5u.
	state.counters["us_per_set"] = benchmark::Counter(static_cast<double>(state.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
		benchmark::Counter::kIs1000);
}
BENCHMARK(BM_MapSetsInOneTransaction)->Unit(benchmark::kMillisecond);

// One document lasts through all iterations. After the first 10000 sets the names come round
// again, and later sets overwrite existing keys.
static void BM_OneMapSetPerTransaction(benchmark::State& state)
{
	const std::vector<std::string> names = keys(10000);
	Doc d;
	MapRef root(doc::get_or_create_root_map(d, "root"));
	size_t bytes = 0;
	std::optional<Subscription> sub = doc::observe_update(d, [&](WriteTransaction&, const std::vector<uint8_t>& update) { bytes += update.size(); });
	size_t i = 0;
	for (auto _ : state)
	{
		WriteTransaction txn = doc::begin_write(d);
		const std::string& name = names[i % names.size()];
		++i;
		// The value keeps rising, so a key does not get the same value twice: key-0 is set to 1,
		// then to 10001.
		root.insert_any(txn, name, Any::number(static_cast<double>(i)));
	}
	benchmark::DoNotOptimize(bytes);
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneMapSetPerTransaction)->Unit(benchmark::kMicrosecond);
