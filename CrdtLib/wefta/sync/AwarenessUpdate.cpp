/*
 * Converts presence entries to and from bytes: a count, then for each client its id, its clock and
 * its length-prefixed state text. Both `set` and decoding keep a single entry per client, which
 * stays at the place where the client first appeared.
 */
#include "CrdtLib/wefta/sync/AwarenessUpdate.h"

#include <algorithm>
#include <unordered_map>

namespace wefta
{
	void AwarenessUpdate::set(ClientId client, AwarenessEntry entry)
	{
		for (auto& [known, kept] : clients)
		{
			if (known == client)
			{
				kept = std::move(entry);
				return;
			}
		}
		clients.emplace_back(client, std::move(entry));
	}

	void AwarenessUpdate::encode(ByteBuffer& out) const
	{
		out.write_var_uint(clients.size());
		for (const auto& [client, entry] : clients)
		{
			out.write_var_uint(client);
			out.write_var_uint(entry.clock);
			out.write_string(entry.json);
		}
	}

	std::vector<uint8_t> AwarenessUpdate::encode() const
	{
		ByteBuffer out;
		encode(out);
		return out.take();
	}

	AwarenessUpdate AwarenessUpdate::decode(Cursor& in)
	{
		AwarenessUpdate result;
		// Maps each client to its place in `result.clients`, so repeats are found without a scan:
		// ids 7, 9, 7 give 7 with its last entry, then 9.
		std::unordered_map<ClientId, size_t, ClientIdHash> index;
		const uint64_t count = in.read_var_u64();
		// The failure test ends the loop early when the count promises more entries than the bytes
		// hold.
		for (uint64_t i = 0; i < count && !in.failed(); ++i)
		{
			const ClientId client = in.read_var_u64();
			const uint64_t clock = in.read_var_u64();
			if (!in.failed() && clock > 0xFFFFFFFFull)
			{
				in.set_error(ReadError::invalid_var_int());
			}
			std::string_view json = in.read_string();
			if (in.failed())
			{
				break;
			}
			// The text is copied because `json` only points into the cursor's bytes.
			AwarenessEntry entry{static_cast<uint32_t>(clock), std::string(json)};
			auto [it, inserted] = index.emplace(client, result.clients.size());
			if (inserted)
			{
				result.clients.emplace_back(client, std::move(entry));
			}
			else
			{
				result.clients[it->second].second = std::move(entry);
			}
		}
		if (in.failed())
		{
			// Entries read before the error are dropped, so a failed read yields an empty update.
			return AwarenessUpdate();
		}
		return result;
	}

	ReadResult<AwarenessUpdate> AwarenessUpdate::decode(std::span<const uint8_t> bytes)
	{
		Cursor in(bytes);
		AwarenessUpdate result = decode(in);
		if (in.failed())
		{
			return fail(in.error());
		}
		return result;
	}

	std::string AwarenessError::to_string() const
	{
		if (kind == AwarenessErrorKind::ClientNotFound)
		{
			return "ClientNotFound(" + std::to_string(client) + ")";
		}
		return "Json(" + text + ")";
	}
}
