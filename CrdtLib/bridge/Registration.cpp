/*
 * Registers this client and opens two connections for each usable document id that the
 * registration document reports as current. open_registration posts the work to the runtime and
 * returns its flag at once; the observer it installs posts open_document, which pumps a primary
 * connection and hands a caller-facing one to OnDocument. The cancellation token and the primary's
 * lock travel with the opened document, so its holder can end the primary pump.
 */
#include "CrdtLib/bridge/Registration.h"

#include "CrdtLib/bridge/ConnectionPump.h"
#include "CrdtLib/bridge/Log.h"

#include <boost/asio/post.hpp>

#include <mutex>
#include <utility>

namespace kor_crdt
{
std::string registration_url(std::string_view ServerUrl)
{
	return std::string(ServerUrl) + "/registration";
}

std::string document_url(std::string_view ServerUrl, std::string_view DocumentId, std::string_view Channel)
{
	return std::string(ServerUrl).append("/").append(DocumentId).append("/").append(Channel);
}

bool is_usable_document_id(std::string_view DocumentId)
{
	// The two dot names would pass the character test below, but in a URL path they mean the
	// current and the parent segment.
	if (DocumentId.empty() || DocumentId == "." || DocumentId == "..")
	{
		return false;
	}
	for (const char C : DocumentId)
	{
		// The ranges are spelled out so that the result does not depend on the locale. "a-1"
		// passes, while "a/b" and "a%20b" are refused.
		const bool bUnreserved = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-' || C == '.' || C == '_' || C == '~';
		if (!bUnreserved)
		{
			return false;
		}
	}
	return true;
}

void open_document(const ConnectionContext& Connections, const std::string& SchemaVersion, const std::string& DocumentId,
	OnOpenedDocument OnDocument)
{
	if (!is_usable_document_id(DocumentId))
	{
		log_line("kor_crdt - Ignoring a current document id that cannot name a request path: \"" + DocumentId + "\"");
		return;
	}
	boost::asio::io_context& Context = *Connections.Context;
	CancellationToken Cancel;

	auto Primary = std::make_unique<WsDocConnection>(Context, document_url(Connections.ServerUrl, DocumentId, "primary"), Connections.MakeDocument());
	// The lock handle must be taken before Primary is moved into its pump on the next line.
	AwarenessLock PrimaryLock = Primary->awareness();
	ConnectionPump::spawn(Context, std::move(Primary), {Cancel, nullptr, nullptr});

	auto CallerFacing =
		std::make_unique<WsDocConnection>(Context, document_url(Connections.ServerUrl, DocumentId, SchemaVersion), Connections.MakeDocument());
	ConnectionPump::HandOver Deliver = [Cancel, PrimaryLock, OnDocument = std::move(OnDocument)](std::unique_ptr<WsDocConnection> Ready)
	{
		auto Opened = std::make_unique<OpenedDocument>();
		// Read before the connection is moved into the record, because Ready is empty afterwards.
		Opened->Url = Ready->url();
		Opened->Connection = std::move(Ready);
		Opened->Cancel = Cancel;
		Opened->Primary = PrimaryLock;
		OnDocument(std::move(Opened));
	};
	// This pump gets no token: cancelling is meant for the primary pump, while this connection
	// leaves its pump through Deliver and then belongs to the opened document.
	ConnectionPump::spawn(Context, std::move(CallerFacing), {std::nullopt, std::move(Deliver), nullptr});
}

std::shared_ptr<std::atomic<bool>> open_registration(const ConnectionContext& Connections, std::string SchemaVersion, OnOpenedDocument OnDocument)
{
	auto bRegistered = std::make_shared<std::atomic<bool>>(false);
	// The shared holder lets the posted handler be copied although the connection has a single
	// owner; the handler finally moves the connection out into the pump.
	auto Connection = std::make_shared<std::unique_ptr<WsDocConnection>>(
		std::make_unique<WsDocConnection>(*Connections.Context, registration_url(Connections.ServerUrl), Connections.MakeDocument()));
	boost::asio::post(*Connections.Context,
		[Connections, SchemaVersion = std::move(SchemaVersion), OnDocument = std::move(OnDocument), Connection, bRegistered]() mutable
		{
			const AwarenessLock Shared = (*Connection)->awareness();
			ConnectionDocument::Subscription Observer;
			{
				// Held over both the registration and the subscription, and released at the end of
				// the block, before the pump is started.
				const std::unique_lock Lock(Shared->Lock);
				Shared->Document->register_client(SchemaVersion);
				// Subscribed after the registration's own write, which it therefore never sees. It runs
				// inside the pump's commit with the registration lock held, so the openings it asks for
				// run as tasks of their own and never hold two connections' locks at once.
				Observer = Shared->Document->observe_current_document(
					[Connections, SchemaVersion, OnDocument](const std::string& DocumentId)
					{
						boost::asio::post(*Connections.Context,
							[Connections, SchemaVersion, OnDocument, DocumentId] { open_document(Connections, SchemaVersion, DocumentId, OnDocument); });
					});
			}
			// The flag tells that the registration is written in the local document. The pump
			// starts after it, so it does not say that the relay has received anything.
			bRegistered->store(true);
			// The subscription goes along with the connection, so that it lasts beyond this
			// handler.
			ConnectionPump::spawn(*Connections.Context, std::move(*Connection), {std::nullopt, nullptr, std::move(Observer)});
		});
	return bRegistered;
}
}
