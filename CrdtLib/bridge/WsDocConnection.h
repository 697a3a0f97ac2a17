#pragma once

#include "CrdtLib/bridge/BoundedChannel.h"
#include "CrdtLib/bridge/CancellationToken.h"
#include "CrdtLib/bridge/DocConnection.h"
#include "CrdtLib/bridge/DocTransport.h"
#include "CrdtLib/bridge/SharedAwareness.h"

#include <boost/asio/io_context.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kor_crdt
{
// One websocket connection to the relay for one request path, with the document it keeps in
// step: its awareness and document behind one lock, the sync handler, the incoming channel
// and the token that ends the transport. Dropping it stops the transport, retracts the own
// awareness state locally and closes both channels.
class WsDocConnection
{
public:
	// `ws_doc_connection::connect`: prints the connecting line and spawns the transport; the
	// handler's first messages wait in the outgoing channel until the transport is connected.
	WsDocConnection(boost::asio::io_context& Context, std::string Url, std::unique_ptr<ConnectionDocument> Document);
	WsDocConnection(const WsDocConnection&) = delete;
	WsDocConnection& operator=(const WsDocConnection&) = delete;
	~WsDocConnection();

	const std::string& url() const { return Url; }
	const AwarenessLock& awareness() const { return Shared; }
	DocConnection& handler() { return *Handler; }
	const CancellationToken& token() const { return Token; }

	// `ws_doc_connection::apply_next_message`: handles one waiting message; false when none waits
	// (or the transport is gone and nothing is left).
	bool apply_next_message();
	// How many messages wait in the incoming channel.
	std::size_t incoming_size() const { return Incoming->size(); }

	// Hands the next incoming message to `Handler` on `Executor`, or nothing once the channel is
	// closed and empty. One reader at a time.
	void async_next_message(boost::asio::any_io_executor Executor, std::function<void(std::optional<ByteMessage>)> Handler);

private:
	CancellationToken Token;
	std::string Url;
	AwarenessLock Shared;
	std::unique_ptr<DocConnection> Handler;
	std::optional<ChannelReceiver<ByteMessage>> Incoming;
};
}
