// The presence entries that travel in awareness messages: per client a clock and a state text.
#pragma once

#include "CrdtLib/wefta/Id.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <string>
#include <vector>

namespace wefta
{
	struct AwarenessEntry
	{
		uint32_t clock = 0;
		// The four bytes "null" mean no state.
		std::string json;

		bool is_null() const { return json == "null"; }
		bool operator==(const AwarenessEntry&) const = default;
	};

	struct AwarenessUpdate
	{
		// At most one entry per client, in the order read or built.
		std::vector<std::pair<ClientId, AwarenessEntry>> clients;

		// Replaces the entry of a client already present.
		void set(ClientId client, AwarenessEntry entry);
		bool operator==(const AwarenessUpdate&) const = default;

		void encode(ByteBuffer& out) const;
		std::vector<uint8_t> encode() const;
		// A clock wider than 32 bits is InvalidVarInt; a later entry for a client replaces an earlier one.
		static AwarenessUpdate decode(Cursor& in);
		static ReadResult<AwarenessUpdate> decode(std::span<const uint8_t> bytes);
	};

	enum class AwarenessErrorKind : uint8_t
	{
		ClientNotFound,
		Json,
	};

	struct AwarenessError
	{
		AwarenessErrorKind kind = AwarenessErrorKind::ClientNotFound;
		ClientId client = 0;
		std::string text;

		// "ClientNotFound(5)"
		std::string to_string() const;
	};
}
