/*
 * Ties a websocket transport to one document through two bounded channels: received messages wait
 * in the incoming channel until the owner has them applied or takes them, and the handler's own
 * messages leave through the outgoing one.
 */
#include "CrdtLib/bridge/WsDocConnection.h"

#include "CrdtLib/bridge/Log.h"

#include <utility>

namespace kor_crdt
{
WsDocConnection::WsDocConnection(boost::asio::io_context& Context, std::string InUrl, std::unique_ptr<ConnectionDocument> Document)
	: Url(std::move(InUrl))
	, Shared(std::make_shared<SharedAwareness>(std::move(Document)))
{
	BoundedChannel<ByteMessage> Outgoing = make_bounded_channel<ByteMessage>();
	BoundedChannel<ByteMessage> IncomingChannel = make_bounded_channel<ByteMessage>();
	log_line("kor_crdt - ws_doc_connection - Connecting to websocket at " + Url);
	DocTransport::spawn(Context, Url, Token, std::move(Outgoing.Receiver), std::move(IncomingChannel.Sender));
	Handler = std::make_unique<DocConnection>(Shared, OutgoingSink(std::move(Outgoing.Sender)));
	Incoming.emplace(std::move(IncomingChannel.Receiver));
}

WsDocConnection::~WsDocConnection()
{
	// The transport is told to stop while the handler and the receiver still exist. Without the
	// explicit resets, members would go in reverse order of declaration, `Incoming` before
	// `Handler`.
	Token.cancel();
	Handler.reset();
	Incoming.reset();
}

bool WsDocConnection::apply_next_message()
{
	TryRecvResult<ByteMessage> Next = Incoming->try_recv();
	if (Next.Status != TryRecvStatus::Received)
	{
		return false;
	}
	// A message that does not decode still counts as taken; its error goes nowhere.
	(void)Handler->handle_message(*Next.Value);
	return true;
}

void WsDocConnection::async_next_message(boost::asio::any_io_executor Executor, std::function<void(std::optional<ByteMessage>)> OnMessage)
{
	Incoming->async_recv(std::move(Executor), std::move(OnMessage));
}
}
