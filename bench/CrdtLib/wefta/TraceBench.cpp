// A real editing trace (260k single-character edits of a paper) replayed into a text, one write
// transaction per edit, then saved and opened by a second document; and its per-edit updates
// delivered to another document in order and shuffled.
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Json.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/types/TextRef.h"

#include "bench/Support/ThreadCpuClock.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <random>

using namespace wefta;

namespace
{
	struct Patch
	{
		uint32_t position;
		uint32_t deleted;
		std::string inserted;
	};

	struct Trace
	{
		std::vector<Patch> patches;
		std::string end_content;
	};

	std::string gunzip(const char* path)
	{
		std::string command = std::string("gzip -dc ") + path;
		FILE* pipe = popen(command.c_str(), "r");
		std::string out;
		if (!pipe)
		{
			return out;
		}
		char buffer[65536];
		size_t n;
		while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
		{
			out.append(buffer, n);
		}
		pclose(pipe);
		return out;
	}

	const Trace& trace()
	{
		static const Trace loaded = [] {
			Trace t;
			// The shared data folder stands beside the checkout (one level further up from a worktree).
			std::string path = BF_SOURCE_DIR "/../shared/data/editing-traces/automerge-paper.json.gz";
			if (!std::filesystem::exists(path))
			{
				path = BF_SOURCE_DIR "/../../shared/data/editing-traces/automerge-paper.json.gz";
			}
			const std::string json = gunzip(path.c_str());
			Result<Any, std::string> parsed = any::from_json_text(json);
			if (!parsed)
			{
				return t;
			}
			t.end_content = std::string(parsed->find("endContent")->as_string());
			for (const Any& txn : parsed->find("txns")->as_array())
			{
				for (const Any& patch : txn.find("patches")->as_array())
				{
					std::span<const Any> p = patch.as_array();
					t.patches.push_back({static_cast<uint32_t>(p[0].as_number()), static_cast<uint32_t>(p[1].as_number()), std::string(p[2].as_string())});
				}
			}
			return t;
		}();
		return loaded;
	}

	double peak_resident_mb()
	{
		std::ifstream status("/proc/self/status");
		std::string line;
		while (std::getline(status, line))
		{
			if (line.rfind("VmHWM:", 0) == 0)
			{
				return std::stod(line.substr(6)) / 1024;
			}
		}
		return 0;
	}

	// Replays every patch into the text, one write transaction per edit.
	[[gnu::noinline]] void replay(Doc& d, Branch* text, const Trace& t)
	{
		for (const Patch& patch : t.patches)
		{
			WriteTransaction txn = doc::begin_write(d);
			TextRef ref(text);
			if (patch.deleted > 0)
			{
				(void)ref.remove_range(txn, patch.position, patch.deleted);
			}
			if (!patch.inserted.empty())
			{
				ref.insert(txn, patch.position, patch.inserted);
			}
		}
	}

	std::string text_of(Doc& d)
	{
		WriteTransaction txn = doc::begin_write(d);
		return TextRef(txn.get_or_create_type("text", TypeRef(TypeTag::Text))).get_string(txn);
	}

	// The first `count` edits' updates, one per transaction, as a peer would receive them.
	std::vector<std::vector<uint8_t>> per_edit_updates(size_t count)
	{
		static std::vector<std::vector<uint8_t>> recorded;
		static size_t recorded_count = 0;
		if (recorded_count == count)
		{
			return recorded;
		}
		Trace prefix;
		prefix.patches.assign(trace().patches.begin(), trace().patches.begin() + static_cast<ptrdiff_t>(std::min(count, trace().patches.size())));
		DocOptions options = doc::default_options();
		options.client_id = 1;
		Doc d(options);
		Branch* text = doc::begin_write(d).get_or_create_type("text", TypeRef(TypeTag::Text));
		std::vector<std::vector<uint8_t>> updates;
		std::optional<Subscription> subscription = doc::observe_update(d, [&](WriteTransaction&, const std::vector<uint8_t>& update) { updates.push_back(update); });
		replay(d, text, prefix);
		subscription.reset();
		recorded = std::move(updates);
		recorded_count = count;
		return recorded;
	}

	struct Took
	{
		double wall_ms = 0;
		double cpu_ms = 0;
	};

	// The time to apply the updates in the given order to a fresh document; the text it ends
	// with goes to `content`.
	Took deliver(const std::vector<std::vector<uint8_t>>& updates, const std::vector<size_t>& order, std::string& content)
	{
		DocOptions options = doc::default_options();
		options.client_id = 2;
		Doc d(options);
		const auto start = std::chrono::steady_clock::now();
		const auto cpu_start = ThreadCpuClock::now();
		for (size_t index : order)
		{
			(void)doc::apply_update_v1(d, updates[index]);
		}
		const Took took{std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
			std::chrono::duration<double, std::milli>(ThreadCpuClock::now() - cpu_start).count()};
		content = text_of(d);
		return took;
	}

	double median_of(std::vector<double> values)
	{
		std::sort(values.begin(), values.end());
		return values[values.size() / 2];
	}
}

// The replay alone is timed; the check of the result, the save and the re-open are not.
static void BM_EditingTrace(benchmark::State& state)
{
	const Trace& t = trace();
	if (t.patches.empty())
	{
		state.SkipWithError("editing trace not found");
		return;
	}
	constexpr double goal_ms = 100;
	size_t encoded = 0;
	double heap_mb = 0;
	double open_ms = 0;
	std::vector<double> replay_ms;
	std::vector<double> replay_cpu_ms;
	for (auto _ : state)
	{
		const size_t heap_before = mallinfo2().uordblks;
		Doc d;
		Branch* text = doc::begin_write(d).get_or_create_type("text", TypeRef(TypeTag::Text));
		const auto replay_start = std::chrono::steady_clock::now();
		const auto replay_cpu_start = ThreadCpuClock::now();
		replay(d, text, t);
		replay_cpu_ms.push_back(std::chrono::duration<double, std::milli>(ThreadCpuClock::now() - replay_cpu_start).count());
		replay_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - replay_start).count());
		state.PauseTiming();
		heap_mb = static_cast<double>(mallinfo2().uordblks - heap_before) / 1e6;
		if (text_of(d) != t.end_content)
		{
			state.SkipWithError("the replayed text differs from the trace's end content");
			return;
		}
		std::vector<uint8_t> saved;
		{
			ReadTransaction txn = doc::begin_read(d);
			saved = store::encode_state_as_update_v1(txn.store(), StateVector());
		}
		encoded = saved.size();
		const auto open_start = std::chrono::steady_clock::now();
		Doc reopened;
		(void)doc::apply_update_v1(reopened, saved);
		open_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - open_start).count();
		if (text_of(reopened) != t.end_content)
		{
			state.SkipWithError("the reopened document differs from the trace's end content");
			return;
		}
		state.ResumeTiming();
	}
	// The goal is held against the CPU time, which a loaded machine inflates least.
	const double median = median_of(replay_cpu_ms);
	state.counters["edits"] = static_cast<double>(t.patches.size());
	state.counters["replay_ms_median"] = median_of(replay_ms);
	state.counters["replay_cpu_ms_median"] = median;
	state.counters["goal_ms"] = goal_ms;
	state.counters["replay_per_goal"] = median / goal_ms;
	state.counters["goal_met"] = median <= goal_ms ? 1 : 0;
	state.counters["encoded_bytes"] = static_cast<double>(encoded);
	state.counters["reopen_ms"] = open_ms;
	state.counters["heap_MB"] = heap_mb;
	state.counters["peak_rss_MB"] = peak_resident_mb();
}
BENCHMARK(BM_EditingTrace)->Unit(benchmark::kMillisecond)->Iterations(5);

// The per-edit updates of the trace's first edits delivered to a second document, once in order
// and once fully shuffled (seeded): the shuffled delivery waits on missing updates most of the time.
static void BM_TraceUpdatesShuffled(benchmark::State& state)
{
	if (trace().patches.empty())
	{
		state.SkipWithError("editing trace not found");
		return;
	}
	const std::vector<std::vector<uint8_t>> updates = per_edit_updates(static_cast<size_t>(state.range(0)));
	std::vector<size_t> in_order(updates.size());
	for (size_t i = 0; i < in_order.size(); ++i)
	{
		in_order[i] = i;
	}
	std::vector<size_t> shuffled = in_order;
	std::mt19937_64 random(20261219);
	std::shuffle(shuffled.begin(), shuffled.end(), random);
	std::string expected;
	deliver(updates, in_order, expected);
	Took ordered;
	Took shuffled_took;
	for (auto _ : state)
	{
		std::string content;
		ordered = deliver(updates, in_order, content);
		shuffled_took = deliver(updates, shuffled, content);
		if (content != expected)
		{
			state.SkipWithError("the shuffled delivery ended with another text");
			return;
		}
	}
	constexpr double goal_ratio = 5;
	state.counters["updates"] = static_cast<double>(updates.size());
	const double ratio = shuffled_took.cpu_ms / ordered.cpu_ms;
	state.counters["in_order_ms"] = ordered.wall_ms;
	state.counters["shuffled_ms"] = shuffled_took.wall_ms;
	state.counters["in_order_cpu_ms"] = ordered.cpu_ms;
	state.counters["shuffled_cpu_ms"] = shuffled_took.cpu_ms;
	state.counters["shuffled_per_in_order"] = ratio;
	state.counters["goal_ratio"] = goal_ratio;
	state.counters["goal_met"] = ratio <= goal_ratio ? 1 : 0;
}
BENCHMARK(BM_TraceUpdatesShuffled)->Arg(5000)->Arg(20000)->Arg(259778)->Unit(benchmark::kMillisecond)->Iterations(1);
