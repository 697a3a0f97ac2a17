#include "CrdtLib/bridge/RelayListener.h"

#include "CrdtLib/bridge/Log.h"
#include "CrdtLib/bridge/RelayUpgrade.h"

#include <boost/asio/error.hpp>

#include <algorithm>
#include <string>
#include <utility>

namespace kor_crdt
{
RelayListener::RelayListener(RelayWorkers InWorkers, boost::asio::ip::tcp::acceptor InAcceptor,
	std::shared_ptr<RoomTable> InRooms, std::shared_ptr<const OriginPolicy> InOrigins, std::shared_ptr<RelayLedger> InLedger, RelayLimits InLimits)
	: Workers(std::move(InWorkers))
	, Acceptor(std::move(InAcceptor))
	, RetryTimer(Acceptor.get_executor())
	, Rooms(std::move(InRooms))
	, Origins(std::move(InOrigins))
	, Ledger(std::move(InLedger))
	, Limits(InLimits)
{
}

void RelayListener::start()
{
	boost::asio::post(Acceptor.get_executor(), [Self = shared_from_this()] { Self->accept_next(); });
}

void RelayListener::accept_next()
{
	boost::asio::io_context& Worker = *(*Workers)[NextWorker++ % Workers->size()];
	Acceptor.async_accept(Worker,
		[Self = shared_from_this()](boost::system::error_code Failure, boost::asio::ip::tcp::socket Socket)
		{ Self->on_accept(Failure, std::move(Socket)); });
}

void RelayListener::on_accept(boost::system::error_code Failure, boost::asio::ip::tcp::socket Socket)
{
	if (Failure == boost::asio::error::operation_aborted || !Acceptor.is_open())
	{
		return;
	}
	if (Failure)
	{
		// Only the first failure of a run is reported, so a lasting shortage does not flood
		// the log.
		if (!bFailing)
		{
			log_error("kor_crdt - Accepting a connection failed, retrying: " + Failure.message());
		}
		bFailing = true;
		RetryTimer.expires_after(RetryDelay);
		RetryDelay = std::min(RetryDelay * 2, MaxRetryDelay);
		RetryTimer.async_wait([Self = shared_from_this()](boost::system::error_code TimerFailure)
			{
				if (!TimerFailure)
				{
					Self->accept_next();
				}
			});
		return;
	}
	bFailing = false;
	RetryDelay = FirstRetryDelay;
	// The room an evicted connection gives back is counted only when it has closed, so the new one
	// is let in above the limit meanwhile, by at most the evictions under way.
	const bool bAdmitted = Ledger->open_connection(Limits.MaxConnections)
		|| (evict_oldest_waiting() && Ledger->open_connection(Limits.MaxConnections + EvictionsUnderWay));
	// As with failed accepts, only the first refusal of a run is reported.
	if (!bAdmitted && !bRefusing)
	{
		log_error("kor_crdt - Refusing connections with 503: " + std::to_string(Limits.MaxConnections) + " are open");
	}
	bRefusing = !bAdmitted;
	auto Upgrade = std::make_shared<RelayUpgrade>(std::move(Socket), Workers, Rooms, Origins, Ledger, Limits, ++LastPeerId, bAdmitted);
	if (bAdmitted)
	{
		forget_settled_arrivals();
		Arrivals.push_back(Upgrade);
	}
	Upgrade->start();
	accept_next();
}

void RelayListener::forget_settled_arrivals()
{
	auto settled = [](const std::weak_ptr<RelayUpgrade>& Arrival)
	{
		const std::shared_ptr<RelayUpgrade> Live = Arrival.lock();
		return !Live || !Live->waits_for_request();
	};
	while (!Arrivals.empty() && settled(Arrivals.front()))
	{
		Arrivals.pop_front();
	}
	// One that waits long at the front keeps the rest: now and then they are all looked at.
	if (Arrivals.size() > 2 * Limits.MaxConnections)
	{
		std::erase_if(Arrivals, settled);
	}
}

bool RelayListener::evict_oldest_waiting()
{
	while (!Arrivals.empty())
	{
		std::shared_ptr<RelayUpgrade> Oldest = Arrivals.front().lock();
		Arrivals.pop_front();
		if (Oldest && Oldest->waits_for_request())
		{
			Oldest->evict();
			return true;
		}
	}
	return false;
}
}
