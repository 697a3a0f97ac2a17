// Relay throughput and latency for three peers in a room (one sender, two receivers), and
// the time the server takes to stop.

#include "CrdtLib/bridge/Beast.h"
#include "CrdtLib/bridge/RelayServer.h"

#include <benchmark/benchmark.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
namespace websocket = boost::beast::websocket;

// One server serves the latency and throughput runs. Port 0 lets the system pick a free port,
// which Room then asks for. A failed start aborts the process, since no room could connect.
kor_crdt::RelayServer& shared_server()
{
	static kor_crdt::RelayServer Server;
	if (!Server.is_running())
	{
		const auto Started = Server.start(0);
		if (!Started.has_value())
		{
			std::fprintf(stderr, "%s\n", Started.error().Text.c_str());
			std::abort();
		}
	}
	return Server;
}

// A blocking WebSocket client: the constructor connects and completes the handshake, and send and
// receive hold the calling thread until they are done. The io_context is never run, because only
// synchronous calls are made.
class BenchClient
{
public:
	BenchClient(std::uint16_t Port, const std::string& Path) : Socket(Context)
	{
		Socket.next_layer().connect({boost::asio::ip::address_v4::loopback(), Port});
		// The client side should not be what is measured.
		Socket.next_layer().set_option(boost::asio::ip::tcp::no_delay(true));
		// 64 MiB, well above the largest payload sent here, which is 4 MiB.
		Socket.read_message_max(std::uint64_t{64} << 20);
		// Sends each message as a single frame instead of splitting it by the write buffer's size.
		Socket.auto_fragment(false);
		Socket.write_buffer_bytes(131072);
		Socket.binary(true);
		Socket.handshake("127.0.0.1:" + std::to_string(Port), Path);
	}

	void send(const std::vector<std::uint8_t>& Payload) { Socket.write(boost::asio::buffer(Payload)); }

	std::size_t receive()
	{
		// A read appends to the buffer, so without the clear earlier messages would pile up in it.
		Buffer.clear();
		return Socket.read(Buffer);
	}

	void close() { Socket.close(websocket::close_code::normal); }

private:
	// Declared before Socket, which is built on it and must be destroyed first.
	boost::asio::io_context Context;
	websocket::stream<boost::asio::ip::tcp::socket> Socket;
	boost::beast::flat_buffer Buffer;
};

struct Room
{
	explicit Room(const std::string& Path)
	{
		const std::uint16_t Port = shared_server().port();
		Sender = std::make_unique<BenchClient>(Port, Path);
		First = std::make_unique<BenchClient>(Port, Path);
		Second = std::make_unique<BenchClient>(Port, Path);
	}

	std::unique_ptr<BenchClient> Sender;
	std::unique_ptr<BenchClient> First;
	std::unique_ptr<BenchClient> Second;
};

// Sorts the caller's samples in place, so their order of arrival is lost afterwards.
void report_percentiles(benchmark::State& State, std::vector<double>& MicrosecondSamples)
{
	if (MicrosecondSamples.empty())
	{
		return;
	}
	std::sort(MicrosecondSamples.begin(), MicrosecondSamples.end());
	// Picks an element by rank without interpolating: of 10 samples, 0.50 takes index 5 and 0.99
	// takes index 9, the largest. The min keeps a fraction of 1 inside the array.
	const auto At = [&](double Fraction)
	{ return MicrosecondSamples[std::min(MicrosecondSamples.size() - 1, static_cast<std::size_t>(Fraction * MicrosecondSamples.size()))]; };
	State.counters["p50_us"] = At(0.50);
	State.counters["p99_us"] = At(0.99);
}

// The library divides both counters by the elapsed time. A message counts once although two
// receivers get it, and a megabyte is a million bytes.
void report_rates(benchmark::State& State, std::int64_t Messages, std::size_t Size)
{
	State.counters["msgs/s"] = benchmark::Counter(static_cast<double>(Messages), benchmark::Counter::kIsRate);
	State.counters["MB/s"] = benchmark::Counter(static_cast<double>(Messages) * static_cast<double>(Size) / 1e6, benchmark::Counter::kIsRate);
}

// One message at a time: the time from the send until both receivers have it.
void BM_RelayLatency(benchmark::State& State)
{
	const std::size_t Size = static_cast<std::size_t>(State.range(0));
	Room Peers("/latency/" + std::to_string(Size));
	const std::vector<std::uint8_t> Payload(Size, 0x5A);
	std::vector<double> Samples;
	for (auto _ : State)
	{
		const auto Begin = Clock::now();
		Peers.Sender->send(Payload);
		// The receivers are read one after the other on this thread, so the sample ends when the
		// later of the two has its message.
		Peers.First->receive();
		Peers.Second->receive();
		Samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - Begin).count());
	}
	report_rates(State, State.iterations(), Size);
	report_percentiles(State, Samples);
}

// A stream of messages: both receivers read on threads of their own while the sender
// writes; the latency of each message is measured under that load.
void BM_RelayThroughput(benchmark::State& State)
{
	const std::size_t Size = static_cast<std::size_t>(State.range(0));
	const int Batch = static_cast<int>(State.range(1));
	Room Peers("/throughput/" + std::to_string(Size));
	const std::vector<std::uint8_t> Payload(Size, 0xA5);
	std::vector<Clock::time_point> Sent(static_cast<std::size_t>(Batch));
	std::vector<double> Samples;
	std::int64_t Messages = 0;
	for (auto _ : State)
	{
		// Sized in advance so that each reader thread writes only to elements of its own vector;
		// no lock is needed, and the results are read after the joins.
		std::vector<Clock::time_point> ReceivedFirst(Sent.size());
		std::vector<Clock::time_point> ReceivedSecond(Sent.size());
		const auto ReadAll = [&](BenchClient& Client, std::vector<Clock::time_point>& Received)
		{
			// The n-th receive is paired with the n-th send, which relies on messages arriving
			// complete and in order. A missing message would leave the reader blocked.
			for (auto& At : Received)
			{
				Client.receive();
				At = Clock::now();
			}
		};
		std::thread FirstReader(ReadAll, std::ref(*Peers.First), std::ref(ReceivedFirst));
		std::thread SecondReader(ReadAll, std::ref(*Peers.Second), std::ref(ReceivedSecond));
		for (auto& At : Sent)
		{
			// Stamped before the write, so time the sender spends blocked in it counts towards the
			// latency.
			At = Clock::now();
			Peers.Sender->send(Payload);
		}
		FirstReader.join();
		SecondReader.join();
		for (std::size_t Index = 0; Index < Sent.size(); ++Index)
		{
			// Two samples per message, one for each receiver: a batch of 2000 adds 4000.
			Samples.push_back(std::chrono::duration<double, std::micro>(ReceivedFirst[Index] - Sent[Index]).count());
			Samples.push_back(std::chrono::duration<double, std::micro>(ReceivedSecond[Index] - Sent[Index]).count());
		}
		Messages += Batch;
	}
	report_rates(State, Messages, Size);
	report_percentiles(State, Samples);
}

// Stopping a server that has a connection open, and one whose runtime has a task asleep on
// a worker (as a waiting save would be): both should take about 100 ms at most.
void BM_ServerStop(benchmark::State& State)
{
	const bool bWithSleepingTask = State.range(0) != 0;
	std::vector<double> Samples;
	for (auto _ : State)
	{
		State.PauseTiming();
		kor_crdt::RelayServer Server;
		const auto Started = Server.start(0);
		if (!Started.has_value())
		{
			State.SkipWithError(Started.error().Text.c_str());
			break;
		}
		BenchClient Client(Started.value(), "/stop");
		if (bWithSleepingTask)
		{
			// The promise makes sure the task is already running on a worker before the stop is
			// timed. If the stop waited for the task, its sample would come near the 500 ms sleep.
			auto Asleep = std::make_shared<std::promise<void>>();
			Server.runtime().spawn([Asleep]
				{
					Asleep->set_value();
					std::this_thread::sleep_for(std::chrono::milliseconds(500));
				});
			Asleep->get_future().wait();
		}
		State.ResumeTiming();
		// Covers stop alone, whereas the benchmark's own time also takes in the destructors at the
		// end of the iteration.
		const auto Begin = Clock::now();
		Server.stop();
		Samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - Begin).count());
	}
	std::sort(Samples.begin(), Samples.end());
	// There are no samples if the first server failed to start.
	if (!Samples.empty())
	{
		State.counters["max_ms"] = Samples.back();
		State.counters["p50_ms"] = Samples[Samples.size() / 2];
	}
}
}

BENCHMARK(BM_RelayLatency)->Arg(100)->Arg(64 << 10)->Arg(4 << 20)->UseRealTime();
// Payload size and messages per iteration. The batch shrinks as the payload grows: 100 bytes x
// 2000 is 200 kB, 64 KiB x 200 is 12.5 MiB and 4 MiB x 8 is 32 MiB.
BENCHMARK(BM_RelayThroughput)->Args({100, 2000})->Args({64 << 10, 200})->Args({4 << 20, 8})->UseRealTime();
BENCHMARK(BM_ServerStop)->Arg(0)->Arg(1)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
