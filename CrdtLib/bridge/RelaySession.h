#pragma once

#include "CrdtLib/bridge/AdmittedConnection.h"
#include "CrdtLib/bridge/Beast.h"
#include "CrdtLib/bridge/RelayLedger.h"
#include "CrdtLib/bridge/RelayLimits.h"
#include "CrdtLib/bridge/RelayMessage.h"
#include "CrdtLib/bridge/RelayPeer.h"
#include "CrdtLib/bridge/RoomTable.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kor_crdt
{
// One relay connection whose upgrade request has been read (by `RelayUpgrade`), on the worker
// that serves its room: the upgrade answer, then a read loop that relays each message to the
// room and a write loop that drains the connection's own queue, all on that worker's thread.
// When either loop ends the connection leaves its room and its socket is closed.
class RelaySession final : public RelayPeer, public std::enable_shared_from_this<RelaySession>
{
public:
	using UpgradeRequest = boost::beast::http::request<boost::beast::http::empty_body>;

	RelaySession(boost::asio::ip::tcp::socket Socket, std::shared_ptr<RoomTable> Rooms, std::shared_ptr<RelayLedger> Ledger, RelayLimits Limits,
		RoomTable::PeerId Id, bool bAdmitted);
	~RelaySession() override;

	// Answers the request on the session's worker, by `Deadline`. An upgrade enters the room of
	// `Path`, which `Room` holds on this worker, before the answer goes out; anything else gets
	// the websocket layer's refusal.
	void accept(UpgradeRequest Request, std::string Path, std::optional<RoomTable::Reservation> Room,
		std::chrono::steady_clock::time_point Deadline);

	// Holds the connection's place among the connections of other programs while it lives.
	void count_as_other(OtherConnection Place) { Other = std::move(Place); }

	bool enqueue(RelayMessage&& Message) override;
	void wake_writer() override;
	std::size_t queued_bytes() const override;
	void drop(std::string_view Reason) override;

private:
	using Stream = boost::beast::websocket::stream<boost::asio::ip::tcp::socket>;
	using ReadBuffer = boost::asio::dynamic_vector_buffer<std::uint8_t, std::allocator<std::uint8_t>>;

	void on_handshake_timeout(boost::beast::error_code Failure);
	void on_handshake(boost::beast::error_code Failure);
	void on_silence(boost::beast::error_code Failure);
	// Something arrived from the peer: it is no silent one.
	void heard();
	void read_next();
	void on_read(boost::beast::error_code Failure);
	void on_control(boost::beast::websocket::frame_type Kind, boost::beast::string_view Payload);
	void write_next();
	void on_write(boost::beast::error_code Failure);
	void on_dropped(std::string Reason);
	// With the outbox locked: empties the queue and settles its bytes with the ledger.
	void release_queue();
	void finish();

	Stream Socket;
	std::shared_ptr<RoomTable> Rooms;
	const std::shared_ptr<RelayLedger> Ledger;
	const RelayLimits Limits;
	const RoomTable::PeerId Id;
	const bool bAdmitted;
	OtherConnection Other;
	// Until the upgrade, its deadline; then, until the peer's first frame, the first-message timeout.
	boost::asio::steady_timer HandshakeTimer;
	const boost::asio::io_context::executor_type Worker;

	UpgradeRequest Request;
	std::string Path;
	bool bEntered = false;
	bool bUpgraded = false;
	bool bHeard = false;
	bool bEnded = false;

	std::vector<std::uint8_t> ReadData;
	std::optional<ReadBuffer> ReadTarget;
	RelayMessage Writing;

	// Filled by the relay steps of the room's other connections; drained by the write loop. It is
	// locked because the server's shedding may drop it from another worker. The queued bytes count
	// the message being written as well; `PeakQueuedBytes` tells when a drained queue should
	// give its memory back to the system.
	mutable std::mutex OutboxMutex;
	std::deque<RelayMessage> Outbox;
	std::size_t QueuedBytes = 0;
	std::size_t WritingBytes = 0;
	std::size_t PeakQueuedBytes = 0;
	bool bOpen = false;
	bool bWriterActive = false;
	bool bClosed = false;
};
}
