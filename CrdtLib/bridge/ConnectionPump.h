#pragma once

#include "CrdtLib/bridge/CancellationToken.h"
#include "CrdtLib/bridge/ConnectionDocument.h"
#include "CrdtLib/bridge/WsDocConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace kor_crdt
{
class TaskAnchors;

// A task that owns a document connection and hands each of its incoming messages to the sync
// handler (errors are dropped) until the incoming channel closes. It serves three uses: the
// registration pump (runs until its transport closes), the primary pump (also ends when its
// token is cancelled) and the document-ready task (ends by handing the connection over as soon
// as its document has content). Ending drops the connection, which ends its transport.
class ConnectionPump final : public std::enable_shared_from_this<ConnectionPump>
{
public:
	using HandOver = std::function<void(std::unique_ptr<WsDocConnection>)>;

	struct Options
	{
		// Cancelling it ends the pump.
		std::optional<CancellationToken> Stop;
		// Called, instead of waiting for the next message, once the document has content.
		HandOver OnContent;
		// Kept alive as long as the pump runs (the registration observer).
		ConnectionDocument::Subscription Keep;
	};

	static void spawn(boost::asio::io_context& Context, std::unique_ptr<WsDocConnection> Connection, Options Settings);

	ConnectionPump(boost::asio::io_context& Context, std::unique_ptr<WsDocConnection> Connection, Options Settings);

private:
	void start();
	void next();
	void on_message(std::optional<ByteMessage> Message);
	void finish();

	boost::asio::strand<boost::asio::io_context::executor_type> Strand;
	TaskAnchors& Anchors;
	std::unique_ptr<WsDocConnection> Connection;
	Options Settings;
	CancellationSubscription OnStop;
};
}
