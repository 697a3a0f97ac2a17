#pragma once

#include "CrdtLib/bridge/OutgoingSink.h"
#include "CrdtLib/bridge/SharedAwareness.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/sync/SyncMessage.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

namespace kor_crdt
{
// The sync handler of one document connection: it speaks the synchronisation protocol with the
// peers on the connection's path. On creation it sends sync step 1 and the whole awareness;
// afterwards it answers and applies the messages it is handed and sends every local update
// and awareness change.
class DocConnection
{
public:
	// `doc_connection::new`
	DocConnection(AwarenessLock Shared, OutgoingSink Sink);
	DocConnection(const DocConnection&) = delete;
	DocConnection& operator=(const DocConnection&) = delete;
	// Retracts the own awareness state locally (the removal is not sent) and unsubscribes.
	~DocConnection();

	// Whether any block has ever been integrated into the document.
	bool has_content() const;

	// Handles one websocket message. A message that does not decode is returned as the error,
	// with nothing printed or sent; errors inside a decoded message are printed and dropped.
	wefta::Status<wefta::ReadError> handle_message(std::span<const std::uint8_t> Bytes);

	const AwarenessLock& shared() const { return Shared; }

private:
	struct Flags
	{
		std::atomic<bool> bClosed = false;
	};

	std::optional<wefta::SyncError> act(const wefta::SyncMessage& Message);
	void send(const wefta::SyncMessage& Message) const;

	AwarenessLock Shared;
	std::shared_ptr<Flags> State;
	std::shared_ptr<const OutgoingSink> Sink;
	wefta::ClientId OwnClient = 0;
	ConnectionDocument::Subscription UpdateSubscription;
	wefta::AwarenessSubscription PresenceSubscription;
};
}
