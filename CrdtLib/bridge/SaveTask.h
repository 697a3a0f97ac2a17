#pragma once

#include "CrdtLib/bridge/CancellationToken.h"
#include "CrdtLib/bridge/SharedAwareness.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace kor_crdt
{
// `kor_crdt_ffi::save_task`: waits until the primary document shows "_lastSaveTimestamp" at
// or above the save's stamp, then hands the whole primary document, encoded as one update, to
// the bytes callback while the document's read lock is held. It polls right away and then
// after 10, 20, 40 ... ms, at most every second. The wait takes no thread: it ends without
// calling back when the token is cancelled (the handle was destroyed) or the runtime stops.
class SaveTask final : public std::enable_shared_from_this<SaveTask>
{
public:
	using OnBytes = std::function<void(std::span<const std::uint8_t>)>;

	static constexpr std::chrono::milliseconds FirstDelay{5};
	static constexpr std::chrono::milliseconds MaxDelay{1000};

	static void spawn(boost::asio::io_context& Context, AwarenessLock Primary, CancellationToken Cancel, std::uint32_t Timestamp, OnBytes Deliver);

	SaveTask(boost::asio::io_context& Context, AwarenessLock Primary, CancellationToken Cancel, std::uint32_t Timestamp, OnBytes Deliver);

private:
	void start();
	void poll();
	bool stamp_reached() const;

	boost::asio::strand<boost::asio::io_context::executor_type> Strand;
	boost::asio::steady_timer Timer;
	AwarenessLock Primary;
	CancellationToken Cancel;
	CancellationSubscription OnCancel;
	const std::uint32_t Timestamp;
	OnBytes Deliver;
	std::chrono::milliseconds Delay = FirstDelay;
	bool bEnded = false;
};
}
