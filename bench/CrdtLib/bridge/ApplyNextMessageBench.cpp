// `crdt_document_apply_next_message` per message: a page writes 1024 small updates, one commit
// each, which wait in the handle's incoming channel; the pump then applies all of them.

#include "CrdtLib/bridge/WsDocConnection.h"

#include "kor_crdt.h"
#include "tests/Support/PagePeer.h"
#include "tests/CrdtLib/bridge/TestWait.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

namespace
{
using Clock = std::chrono::steady_clock;

// Hand-over slot between the server's callback and the benchmark. Whoever exchanges a pointer out
// of it owns that handle and has to destroy it.
std::atomic<CrdtDocumentHandle*> Received{nullptr};

void on_document(CrdtDocumentHandle* Handle)
{
	// A handle nobody has collected yet is destroyed here when a newer one replaces it, as no
	// other pointer to it is kept in this slot.
	if (CrdtDocumentHandle* Older = Received.exchange(Handle))
	{
		crdt_document_destroy(Older);
	}
}

void BM_ApplyNextMessage(benchmark::State& State)
{
	constexpr int Queued = 1024;
	CrdtServerRecord Server = crdt_server_start();
	crdt_server_open_registration(&Server, "20251002_151405", &on_document);
	{
		PagePeer Page(Server.url, "20251002_151405");
		wait_until([&] { return Page.registration_json().find("registeredClients") != nullptr; });
		Page.serve("bench");
		Page.set("bench", "start", wefta::Any::number(0));
		Page.announce(wefta::Any::string("bench"));
		wait_until([&] { return Received.load() != nullptr; });
		CrdtDocumentHandle* Handle = Received.exchange(nullptr);
		auto& Connection = *static_cast<kor_crdt::WsDocConnection*>(Handle->connection);
		int Round = 0;
		for (auto _ : State)
		{
			// Empties the channel of set-up updates first, so they are not counted with this
			// round's messages.
			while (crdt_document_apply_next_message(Handle))
			{
			}
			for (int Index = 0; Index < Queued; ++Index)
			{
				// Sixteen keys are overwritten in turn, with a value that does not repeat: round
				// 2, index 5 writes 2053 to k5.
				Page.set("bench", std::string("k").append(std::to_string(Index % 16)), wefta::Any::number(Round * Queued + Index));
			}
			++Round;
			// The clock starts only when the whole round has arrived, so transport is not part of
			// the result.
			wait_until([&] { return Connection.incoming_size() >= static_cast<std::size_t>(Queued); });
			const auto Start = Clock::now();
			int Applied = 0;
			while (crdt_document_apply_next_message(Handle))
			{
				++Applied;
			}
			const double Seconds = std::chrono::duration<double>(Clock::now() - Start).count();
			State.SetIterationTime(Seconds);
			State.counters["messages"] = Applied;
			State.counters["us_per_message"] = Seconds * 1e6 / Applied;
		}
		crdt_document_destroy(Handle);
	}
	crdt_server_stop(Server);
}
}

// Manual time makes the benchmark count only the seconds given to SetIterationTime.
BENCHMARK(BM_ApplyNextMessage)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);
