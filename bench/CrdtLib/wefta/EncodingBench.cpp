// Byte primitives, plain values and delete sets: throughput of the wire codecs.
#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/encoding/AnyCodec.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>

using namespace wefta;

namespace
{
	std::vector<uint64_t> var_uint_values()
	{
		// The fixed seed gives the encode and decode benchmarks the same numbers in every run.
		std::mt19937_64 rng(7);
		std::vector<uint64_t> values(1000000);
		for (uint64_t& v : values)
		{
			// Mostly small numbers, as clocks, lengths and counts are.
			const int bits = static_cast<int>(rng() % 28) + 1;
			// The mask keeps the low bits: with bits = 3 it is 7, leaving 0 to 7. The largest
			// possible value is 2^28 - 1.
			v = rng() & ((1ull << bits) - 1);
		}
		return values;
	}

	std::vector<uint8_t> encoded_var_uints()
	{
		ByteBuffer out;
		for (uint64_t v : var_uint_values())
		{
			out.write_var_uint(v);
		}
		return out.take();
	}

	// Nested maps and arrays of numbers and strings, about 10 MB in binary form.
	Any any_tree()
	{
		std::mt19937_64 rng(11);
		std::vector<Any> rows;
		for (int i = 0; i < 40000; ++i)
		{
			std::vector<AnyEntry> fields;
			fields.emplace_back(SharedString("id"), Any::number(i));
			fields.emplace_back(SharedString("name"), Any::string("element-" + std::to_string(i) + "-with-a-longer-label"));
			// Sevenths and thirds mostly have no exact binary form, while the quarters used for
			// the points below do, so the tree mixes both kinds of number.
			fields.emplace_back(SharedString("x"), Any::number(static_cast<double>(rng() % 100000) / 7.0));
			fields.emplace_back(SharedString("y"), Any::number(static_cast<double>(rng() % 100000) / 3.0));
			std::vector<Any> points;
			for (int p = 0; p < 16; ++p)
			{
				points.push_back(Any::number(static_cast<double>(rng() % 1000) * 0.25));
			}
			fields.emplace_back(SharedString("points"), Any::array(std::move(points)));
			fields.emplace_back(SharedString("visible"), Any::boolean(i % 3 != 0));
			rows.push_back(Any::map(std::move(fields)));
		}
		return Any::array(std::move(rows));
	}
}

static void BM_VarUintEncode(benchmark::State& state)
{
	const std::vector<uint64_t> values = var_uint_values();
	size_t bytes = 0;
	for (auto _ : state)
	{
		ByteBuffer out(values.size() * 5);
		for (uint64_t v : values)
		{
			out.write_var_uint(v);
		}
		// Each pass writes the same values, so the last size times the iterations is the total
		// number of bytes.
		bytes = out.size();
		benchmark::DoNotOptimize(out.data());
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_VarUintEncode)->Unit(benchmark::kMillisecond);

static void BM_VarUintDecode(benchmark::State& state)
{
	const std::vector<uint8_t> bytes = encoded_var_uints();
	std::vector<uint8_t> copy(bytes.size());
	// The peer: a plain copy of the same bytes.
	const auto memcpy_start = std::chrono::steady_clock::now();
	// The mean of 50 copies is the yardstick for the decoder. ClobberMemory keeps the compiler
	// from removing copies whose result is not read.
	for (int i = 0; i < 50; ++i)
	{
		std::memcpy(copy.data(), bytes.data(), bytes.size());
		benchmark::ClobberMemory();
	}
	const double memcpy_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - memcpy_start).count() / 50;

	const auto decode_start = std::chrono::steady_clock::now();
	for (auto _ : state)
	{
		Cursor in(bytes);
		uint64_t sum = 0;
		while (!in.at_end())
		{
			// Summing uses every decoded value, so the reads cannot be optimised away.
			sum += in.read_var_u64();
		}
		benchmark::DoNotOptimize(sum);
	}
	const double decode_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - decode_start).count() / static_cast<double>(state.iterations());
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
	// How many times longer a decode takes than a copy of the same bytes: 5 ms against 0.5 ms
	// gives 10.
	state.counters["x_memcpy"] = decode_seconds / memcpy_seconds;
}
BENCHMARK(BM_VarUintDecode)->Unit(benchmark::kMillisecond);

static void BM_AnyEncode(benchmark::State& state)
{
	const Any tree = any_tree();
	size_t bytes = 0;
	for (auto _ : state)
	{
		// 16 MiB, more than the roughly 10 MB the tree takes.
		ByteBuffer out(16 << 20);
		encoding::write_any(out, tree);
		bytes = out.size();
		benchmark::DoNotOptimize(out.data());
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
	state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_AnyEncode)->Unit(benchmark::kMillisecond);

static void BM_AnyDecode(benchmark::State& state)
{
	ByteBuffer out;
	// Encoded once, outside the loop, so only decoding is timed.
	encoding::write_any(out, any_tree());
	for (auto _ : state)
	{
		// The decoded tree is destroyed at the end of each iteration, so freeing it is part of the
		// time.
		ReadResult<Any> value = encoding::decode_any(out.span());
		benchmark::DoNotOptimize(value.has_value());
	}
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_AnyDecode)->Unit(benchmark::kMillisecond);

namespace
{
	// Spreads ranges of 1 to 20 over eight clients, with starts below 10 million. They come
	// unsorted and may touch or overlap, which gives squashing something to do.
	DeleteSet scattered_ranges(uint32_t seed, int count)
	{
		std::mt19937 rng(seed);
		DeleteSet set;
		for (int i = 0; i < count; ++i)
		{
			const ClientId client = rng() % 8;
			const uint32_t start = rng() % 10000000;
			set.insert({client, start}, 1 + rng() % 20);
		}
		return set;
	}
}

static void BM_DeleteSetSquash(benchmark::State& state)
{
	const DeleteSet ranges = scattered_ranges(3, 100000);
	for (auto _ : state)
	{
		state.PauseTiming();
		// squash_all works in place, so each iteration needs a fresh unsquashed copy, made while
		// the timer is paused.
		DeleteSet copy = ranges;
		state.ResumeTiming();
		copy.squash_all();
		benchmark::DoNotOptimize(copy.entries().size());
	}
	state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_DeleteSetSquash)->Unit(benchmark::kMillisecond);

static void BM_DeleteSetMerge(benchmark::State& state)
{
	DeleteSet a = scattered_ranges(5, 100000);
	// Both sides are squashed beforehand, so the loop times the merge on squashed input.
	a.squash_all();
	DeleteSet b = scattered_ranges(6, 100000);
	b.squash_all();
	for (auto _ : state)
	{
		state.PauseTiming();
		// The merge changes its target, so a itself has to stay as it is for the next iteration.
		DeleteSet copy = a;
		state.ResumeTiming();
		copy.merge(b);
		benchmark::DoNotOptimize(copy.entries().size());
	}
	// Counts the ranges inserted, 100000 a side, not the possibly fewer left after squashing.
	state.SetItemsProcessed(state.iterations() * 200000);
}
BENCHMARK(BM_DeleteSetMerge)->Unit(benchmark::kMillisecond);
