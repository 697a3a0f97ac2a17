#pragma once

#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/StateVector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace kor_crdt
{
// The origin of every update that a sync handler applies from its peer; the handler's update
// observer recognises its peer's updates by it and never sends them back.
inline constexpr std::string_view ProtocolMessageOrigin = "protocol_message";

// What the sync protocol needs of the document of a connection. Each call opens and ends its
// own transaction; none waits for one.
class SyncDocument
{
public:
	// Called after every commit that changed the document, on the committing thread, with the
	// transaction's origin (empty for none) and the commit's update.
	using UpdateObserver = std::function<void(std::string_view Origin, std::span<const std::uint8_t> Update)>;
	// Keeps an observer subscribed until it is released.
	using Subscription = std::shared_ptr<void>;

	virtual ~SyncDocument() = default;

	virtual const wefta::Doc& doc() const = 0;
	virtual wefta::StateVector state_vector() const = 0;
	// Everything the remote state vector lacks, as one update: blocks since it, then the whole
	// delete set.
	virtual std::vector<std::uint8_t> encode_state_as_update(const wefta::StateVector& Remote) const = 0;
	// Applies a peer's update with the origin "protocol_message"; a decoding error changes nothing.
	virtual wefta::Status<wefta::ReadError> apply_remote_update(std::span<const std::uint8_t> Update) = 0;
	virtual Subscription observe_update(UpdateObserver Observer) = 0;
};
}
