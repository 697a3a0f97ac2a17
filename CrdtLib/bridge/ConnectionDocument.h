#pragma once

#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/StateVector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kor_crdt
{
// The origin of every update that a sync handler applies from its peer; the handler's update
// observer recognises its peer's updates by it and never sends them back.
inline constexpr std::string_view ProtocolMessageOrigin = "protocol_message";

// What the library does with the document of a connection: the sync protocol, the registration
// and the save. Each call opens and ends its own transaction and none waits for one; callers
// hold the connection's awareness lock around them.
class ConnectionDocument
{
public:
	// Called after every commit that changed the document, on the committing thread, with the
	// transaction's origin (empty for none) and the commit's update.
	using UpdateObserver = std::function<void(std::string_view Origin, std::span<const std::uint8_t> Update)>;
	// Called inside a commit that changed "currentDocumentId" of the root map to a text.
	using CurrentDocumentObserver = std::function<void(const std::string& DocumentId)>;
	// Keeps an observer subscribed until it is released.
	using Subscription = std::shared_ptr<void>;

	virtual ~ConnectionDocument() = default;

	virtual const wefta::Doc& doc() const = 0;

	// The sync protocol.
	virtual wefta::StateVector state_vector() const = 0;
	// Everything the remote state vector lacks, as one update: blocks since it, then the whole
	// delete set and what is still pending.
	virtual std::vector<std::uint8_t> encode_state_as_update(const wefta::StateVector& Remote) const = 0;
	// Applies a peer's update with the origin "protocol_message"; a decoding error changes nothing.
	virtual wefta::Status<wefta::ReadError> apply_remote_update(std::span<const std::uint8_t> Update) = 0;
	virtual Subscription observe_update(UpdateObserver Observer) = 0;

	// The registration document: in one transaction without origin, "currentDocumentId" becomes
	// undefined and "registeredClients" a new map holding only {SchemaVersion: true}.
	virtual void register_client(std::string_view SchemaVersion) = 0;
	// Subscribed to the root map under the key "registration".
	virtual Subscription observe_current_document(CurrentDocumentObserver Observer) = 0;

	// The save: the number under "_lastSaveTimestamp" of the root map, when it is a float.
	virtual std::optional<double> last_save_timestamp() const = 0;
	// The whole document as one update (version 1) against an empty state vector, handed to
	// `Consumer` while the read transaction is still open.
	virtual void encode_whole(const std::function<void(std::span<const std::uint8_t>)>& Consumer) const = 0;
};

// Makes the document of a new connection: default options, root map "root" created at once.
using DocumentFactory = std::function<std::unique_ptr<ConnectionDocument>()>;
}
