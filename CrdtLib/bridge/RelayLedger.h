#pragma once

#include <atomic>
#include <cstddef>

namespace kor_crdt
{
// What all connections of one relay server hold together: how many are open, and how many
// bytes wait in their queues. Safe to use from any thread.
class RelayLedger
{
public:
	// Counts one more connection when it stays within `Limit`; true when it was counted.
	bool open_connection(std::size_t Limit);
	void close_connection();
	std::size_t connections() const;

	// The same for the connections of other programs, which the reserve is kept from.
	bool open_other(std::size_t Limit);
	void close_other();
	// True for the first refusal of a run of refused other connections, so that one line tells it.
	bool first_refusal_of_others();

	void add_queued(std::size_t Bytes);
	void remove_queued(std::size_t Bytes);
	std::size_t queued() const;

private:
	std::atomic<std::size_t> Connections{0};
	std::atomic<std::size_t> Others{0};
	std::atomic<bool> bRefusingOthers{false};
	std::atomic<std::size_t> QueuedBytes{0};
};
}
