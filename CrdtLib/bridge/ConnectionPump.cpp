/*
 * Runs a document connection as a chain of steps on one strand: each message is handled, then the
 * next is requested. The chain ends when the channel closes, the token is cancelled or the
 * document has content to hand over. The waiting callbacks hold the pump weakly, so the anchors
 * keep it alive meanwhile.
 */
#include "CrdtLib/bridge/ConnectionPump.h"

#include "CrdtLib/bridge/TaskAnchors.h"

#include <boost/asio/post.hpp>

namespace kor_crdt
{
void ConnectionPump::spawn(boost::asio::io_context& Context, std::unique_ptr<WsDocConnection> Connection, Options Settings)
{
	auto Pump = std::make_shared<ConnectionPump>(Context, std::move(Connection), std::move(Settings));
	boost::asio::post(Pump->Strand, [Pump] { Pump->start(); });
}

ConnectionPump::ConnectionPump(boost::asio::io_context& Context, std::unique_ptr<WsDocConnection> InConnection, Options InSettings)
	: Strand(boost::asio::make_strand(Context))
	, Anchors(boost::asio::use_service<TaskAnchors>(Context))
	, Connection(std::move(InConnection))
	, Settings(std::move(InSettings))
{
}

void ConnectionPump::start()
{
	Anchors.hold(shared_from_this());
	if (Settings.Stop)
	{
		OnStop = Settings.Stop->subscribe(Strand, [Weak = weak_from_this()]
			{
				if (auto Self = Weak.lock())
				{
					Self->finish();
				}
			});
	}
	next();
}

void ConnectionPump::next()
{
	if (!Connection || (Settings.Stop && Settings.Stop->is_cancelled()))
	{
		finish();
		return;
	}
	if (Settings.OnContent && Connection->handler().has_content())
	{
		// Both are moved out first because finish clears them; otherwise the connection would be
		// dropped instead of delivered.
		HandOver Deliver = std::move(Settings.OnContent);
		std::unique_ptr<WsDocConnection> Ready = std::move(Connection);
		finish();
		Deliver(std::move(Ready));
		return;
	}
	Connection->async_next_message(Strand, [Weak = weak_from_this()](std::optional<ByteMessage> Message)
		{
			if (auto Self = Weak.lock())
			{
				Self->on_message(std::move(Message));
			}
		});
}

void ConnectionPump::on_message(std::optional<ByteMessage> Message)
{
	// A message already posted when the pump was stopped can still arrive here, and is dropped.
	if (!Connection)
	{
		return;
	}
	if (!Message)
	{
		finish();
		return;
	}
	(void)Connection->handler().handle_message(*Message);
	next();
}

void ConnectionPump::finish()
{
	OnStop.reset();
	Settings.Keep.reset();
	Connection.reset();
	Settings.OnContent = nullptr;
	// Comes last, since the anchor may be the pump's only lasting owner.
	Anchors.release(this);
}
}
