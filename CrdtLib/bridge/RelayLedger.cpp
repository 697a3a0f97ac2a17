/*
 * Keeps connection and byte counts in atomics, without a lock. The open methods count only below
 * the limit, and each true result has to be matched by one close call.
 */
#include "CrdtLib/bridge/RelayLedger.h"

namespace kor_crdt
{
namespace
{
bool count_within(std::atomic<std::size_t>& Count, std::size_t Limit)
{
	std::size_t Open = Count.load();
	while (Open < Limit)
	{
		// A failed exchange loads the current count into Open, so the limit is tested afresh. With
		// a limit of 2 and two threads at 1, one succeeds and the other then sees 2 and is
		// refused.
		if (Count.compare_exchange_weak(Open, Open + 1))
		{
			return true;
		}
	}
	return false;
}
}

bool RelayLedger::open_connection(std::size_t Limit) { return count_within(Connections, Limit); }

bool RelayLedger::open_other(std::size_t Limit)
{
	const bool bOpened = count_within(Others, Limit);
	if (bOpened)
	{
		bRefusingOthers.store(false);
	}
	return bOpened;
}

// exchange returns the old value, so this is true once and then false until open_other succeeds
// again.
bool RelayLedger::first_refusal_of_others() { return !bRefusingOthers.exchange(true); }

void RelayLedger::close_other() { Others.fetch_sub(1); }

void RelayLedger::close_connection()
{
	Connections.fetch_sub(1);
}

std::size_t RelayLedger::connections() const
{
	return Connections.load();
}

void RelayLedger::add_queued(std::size_t Bytes)
{
	QueuedBytes.fetch_add(Bytes);
}

void RelayLedger::remove_queued(std::size_t Bytes)
{
	QueuedBytes.fetch_sub(Bytes);
}

std::size_t RelayLedger::queued() const
{
	return QueuedBytes.load();
}
}
