// One message of the synchronisation protocol, as carried by one binary websocket frame.
#pragma once

#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/StateVector.h"
#include "CrdtLib/wefta/encoding/Cursor.h"
#include "CrdtLib/wefta/sync/AwarenessUpdate.h"

#include <optional>
#include <string>
#include <vector>

namespace wefta
{
	enum class SyncMessageKind : uint8_t
	{
		SyncStep1,
		SyncStep2,
		Update,
		Awareness,
		Auth,
		AwarenessQuery,
		Custom,
	};

	struct SyncMessage
	{
		SyncMessageKind kind = SyncMessageKind::AwarenessQuery;
		// SyncStep1: what the sender already has.
		StateVector state_vector;
		// SyncStep2 and Update: the update bytes; Custom: the payload.
		std::vector<uint8_t> payload;
		AwarenessUpdate awareness;
		// Auth: absent means permission granted.
		std::optional<std::string> auth_reason;
		// Custom: its tag, 4 to 255.
		uint8_t custom_tag = 0;

		static SyncMessage sync_step1(StateVector sv);
		static SyncMessage sync_step2(std::vector<uint8_t> update);
		static SyncMessage update(std::vector<uint8_t> update);
		static SyncMessage awareness_update(AwarenessUpdate update);
		static SyncMessage auth(std::optional<std::string> reason);
		static SyncMessage awareness_query();
		static SyncMessage custom(uint8_t tag, std::vector<uint8_t> bytes);

		bool operator==(const SyncMessage&) const = default;

		// `sync::message_encode`
		std::vector<uint8_t> encode() const;
		// `sync::message_decode`: exactly one message from the cursor's position.
		static SyncMessage decode(Cursor& in);
		static ReadResult<SyncMessage> decode(std::span<const uint8_t> bytes);
	};

	// The error kinds of the message handler that uses these messages.
	enum class SyncErrorKind : uint8_t
	{
		DecodingError,
		AwarenessEncoding,
		PermissionDenied,
		Unsupported,
		IO,
		Other,
	};

	struct SyncError
	{
		SyncErrorKind kind = SyncErrorKind::Other;
		ReadError read_error;
		AwarenessError awareness_error;
		// PermissionDenied: the peer's reason; IO and Other: the error's text.
		std::string reason;
		// Unsupported: the message tag.
		uint8_t tag = 0;

		static const char* name(SyncErrorKind kind);
		// The debug text, as "DecodingError(EndOfBuffer(1))" or "PermissionDenied { reason: \"no\" }".
		std::string to_string() const;
	};
}
