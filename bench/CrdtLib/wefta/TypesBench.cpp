// Arrays by index against the iterator, random inserts and removals, and map lookups.
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace wefta;

namespace
{
	// An array of n elements, inserted one transaction at a time at random places, so that the
	// list holds many items rather than one run.
	Doc array_of(uint32_t n, Branch*& list)
	{
		Doc d;
		std::mt19937 rng(3);
		// One transaction spans all n inserts.
		WriteTransaction txn = doc::begin_write(d);
		list = txn.get_or_create_type("list", TypeRef(TypeTag::Array));
		ArrayRef array(list);
		// The modulus is the length plus one, so a position can also be the end; on the empty
		// array it is 0.
		for (uint32_t i = 0; i < n; ++i)
		{
			(void)array.insert(txn, static_cast<uint32_t>(rng() % (array.len() + 1)), InsertableValue(Any::number(i)));
		}
		return d;
	}
}

static void BM_ArrayGetByIndex(benchmark::State& state)
{
	Branch* list = nullptr;
	Doc d = array_of(10000, list);
	for (auto _ : state)
	{
		ReadTransaction txn = doc::begin_read(d);
		ArrayRef array(list);
		// The sum gives each read a use, and DoNotOptimize below keeps the compiler from dropping
		// the loop.
		double sum = 0;
		for (uint32_t i = 0; i < array.len(); ++i)
		{
			sum += array.get(txn, i)->as_any().as_number();
		}
		benchmark::DoNotOptimize(sum);
	}
	state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ArrayGetByIndex)->Unit(benchmark::kMillisecond);

static void BM_ArrayIterate(benchmark::State& state)
{
	Branch* list = nullptr;
	// array_of uses a fixed seed, so this is the same array that BM_ArrayGetByIndex reads and the
	// two rates compare directly.
	Doc d = array_of(10000, list);
	for (auto _ : state)
	{
		ReadTransaction txn = doc::begin_read(d);
		ArrayIterator it(txn, list);
		double sum = 0;
		// An empty optional marks the end of the array.
		while (std::optional<Value> v = it.next())
		{
			sum += v->as_any().as_number();
		}
		benchmark::DoNotOptimize(sum);
	}
	state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ArrayIterate)->Unit(benchmark::kMillisecond);

static void BM_ArrayRandomInsertRemove(benchmark::State& state)
{
	Branch* list = nullptr;
	Doc d = array_of(10000, list);
	std::mt19937 rng(9);
	for (auto _ : state)
	{
		// Inserting first means the removal never takes a modulus of zero, and the pair brings the
		// length back to 10000, so later iterations do not work on a growing array.
		WriteTransaction txn = doc::begin_write(d);
		ArrayRef array(list);
		(void)array.insert(txn, static_cast<uint32_t>(rng() % (array.len() + 1)), InsertableValue(Any::number(1)));
		(void)array.remove_range(txn, static_cast<uint32_t>(rng() % array.len()), 1);
	}
	// Each iteration counts as two operations, one insert and one removal.
	state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ArrayRandomInsertRemove)->Unit(benchmark::kMicrosecond);

static void BM_MapGet(benchmark::State& state)
{
	const int n = 1000000;
	Doc d;
	Branch* map = nullptr;
	std::vector<std::string> keys;
	keys.reserve(n);
	{
		// The inner block ends the write transaction before any read transaction begins.
		WriteTransaction txn = doc::begin_write(d);
		map = txn.get_or_create_type("root", TypeRef(TypeTag::Map));
		for (int i = 0; i < n; ++i)
		{
			keys.push_back("key-" + std::to_string(i));
			MapRef(map).insert_any(txn, keys.back(), Any::number(i));
		}
	}
	std::mt19937 rng(1);
	// Shuffling makes the lookups follow an order unrelated to insertion; the fixed seed repeats
	// it on each run.
	std::shuffle(keys.begin(), keys.end(), rng);
	for (auto _ : state)
	{
		ReadTransaction txn = doc::begin_read(d);
		double sum = 0;
		for (const std::string& key : keys)
		{
			// Every key was inserted above, so the result is used without checking for a missing
			// entry.
			sum += MapRef(map).get(key)->as_any().as_number();
		}
		benchmark::DoNotOptimize(sum);
	}
	state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MapGet)->Unit(benchmark::kMillisecond);
