/*
 * Polls a document on a strand with growing pauses and delivers its encoding once the stamp is
 * there. The posted start and then each pending timer wait hold the strong reference that keeps
 * the task alive.
 */
#include "CrdtLib/bridge/SaveTask.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <shared_mutex>

namespace kor_crdt
{
void SaveTask::spawn(boost::asio::io_context& Context, AwarenessLock Primary, CancellationToken Cancel, std::uint32_t Timestamp, OnBytes Deliver)
{
	auto Task = std::make_shared<SaveTask>(Context, std::move(Primary), std::move(Cancel), Timestamp, std::move(Deliver));
	boost::asio::post(Task->Strand, [Task] { Task->start(); });
}

SaveTask::SaveTask(boost::asio::io_context& Context, AwarenessLock InPrimary, CancellationToken InCancel, std::uint32_t InTimestamp,
	OnBytes InDeliver)
	: Strand(boost::asio::make_strand(Context))
	, Timer(Strand)
	, Primary(std::move(InPrimary))
	, Cancel(std::move(InCancel))
	, Timestamp(InTimestamp)
	, Deliver(std::move(InDeliver))
{
}

void SaveTask::start()
{
	// The weak reference keeps the subscription from holding the task alive. Cancelling the timer
	// runs `poll` early, which sees `bEnded` and stops.
	OnCancel = Cancel.subscribe(Strand, [Weak = weak_from_this()]
		{
			if (auto Self = Weak.lock())
			{
				Self->bEnded = true;
				Self->Timer.cancel();
			}
		});
	poll();
}

bool SaveTask::stamp_reached() const
{
	const std::shared_lock Lock(Primary->Lock);
	const std::optional<double> Stamp = Primary->Document->last_save_timestamp();
	return Stamp && *Stamp >= static_cast<double>(Timestamp);
}

void SaveTask::poll()
{
	if (bEnded || Cancel.is_cancelled())
	{
		OnCancel.reset();
		return;
	}
	if (stamp_reached())
	{
		bEnded = true;
		OnCancel.reset();
		// `stamp_reached` has released its own lock by now; one thread must not lock a
		// `std::shared_mutex` twice.
		const std::shared_lock Lock(Primary->Lock);
		Primary->Document->encode_whole(Deliver);
		return;
	}
	// Doubled before use, so 5 ms gives a first wait of 10 ms; 640 ms is followed by 1000.
	Delay = std::min(Delay * 2, MaxDelay);
	Timer.expires_after(Delay);
	Timer.async_wait([Self = shared_from_this()](boost::system::error_code) { Self->poll(); });
}
}
