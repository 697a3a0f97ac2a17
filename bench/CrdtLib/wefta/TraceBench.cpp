// A real editing trace (260k single-character edits of a paper) replayed into a text, one write
// transaction per edit, then saved and opened by a second document.
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Json.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/types/TextRef.h"

#include <filesystem>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>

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
}

static void BM_EditingTrace(benchmark::State& state)
{
	const Trace& t = trace();
	if (t.patches.empty())
	{
		state.SkipWithError("editing trace not found");
		return;
	}
	size_t encoded = 0;
	double heap_mb = 0;
	double open_ms = 0;
	for (auto _ : state)
	{
		const size_t heap_before = mallinfo2().uordblks;
		Doc d;
		Branch* text = doc::begin_write(d).get_or_create_type("text", TypeRef(TypeTag::Text));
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
		state.PauseTiming();
		heap_mb = static_cast<double>(mallinfo2().uordblks - heap_before) / 1e6;
		std::string content;
		{
			ReadTransaction txn = doc::begin_read(d);
			content = TextRef(text).get_string(txn);
		}
		if (content != t.end_content)
		{
			state.SkipWithError("the replayed text differs from the trace's end content");
			return;
		}
		state.ResumeTiming();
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
		state.PauseTiming();
		{
			WriteTransaction txn = doc::begin_write(reopened);
			if (TextRef(txn.get_or_create_type("text", TypeRef(TypeTag::Text))).get_string(txn) != t.end_content)
			{
				state.SkipWithError("the reopened document differs from the trace's end content");
				return;
			}
		}
		state.ResumeTiming();
	}
	state.counters["edits"] = static_cast<double>(t.patches.size());
	state.counters["us_per_edit"] = benchmark::Counter(static_cast<double>(state.iterations() * t.patches.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
		benchmark::Counter::kIs1000);
	state.counters["encoded_bytes"] = static_cast<double>(encoded);
	state.counters["reopen_ms"] = open_ms;
	state.counters["heap_MB"] = heap_mb;
	state.counters["peak_rss_MB"] = peak_resident_mb();
}
BENCHMARK(BM_EditingTrace)->Unit(benchmark::kMillisecond)->Iterations(3);
