#include "CrdtLib/bridge/RelayLedger.h"

namespace kor_crdt
{
bool RelayLedger::open_connection(std::size_t Limit)
{
	std::size_t Open = Connections.load();
	while (Open < Limit)
	{
		if (Connections.compare_exchange_weak(Open, Open + 1))
		{
			return true;
		}
	}
	return false;
}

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
