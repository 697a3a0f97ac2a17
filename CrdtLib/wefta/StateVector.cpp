/*
 * Merges client clocks and converts them to and from bytes: a count, then a client and clock pair
 * for each entry. The list stays sorted by client because each insertion happens at the position
 * that lower returns.
 */
#include "CrdtLib/wefta/StateVector.h"

#include <algorithm>

namespace wefta
{
	void StateVector::set_min(ClientId client, uint32_t clock)
	{
		auto it = lower(client);
		if (it != clocks.end() && it->first == client)
		{
			it->second = std::min(it->second, clock);
		}
		else
		{
			clocks.insert(it, {client, clock});
		}
	}

	void StateVector::merge_max(const StateVector& other)
	{
		for (const auto& [client, clock] : other.clocks)
		{
			// Looked up afresh for each entry, since an insertion invalidates earlier iterators.
			auto it = lower(client);
			if (it != clocks.end() && it->first == client)
			{
				it->second = std::max(it->second, clock);
			}
			else
			{
				clocks.insert(it, {client, clock});
			}
		}
	}

	std::vector<std::pair<ClientId, uint32_t>> StateVector::sorted_descending() const
	{
		// The list is ascending, so copying it backwards gives descending order without a sort.
		return std::vector<std::pair<ClientId, uint32_t>>(clocks.rbegin(), clocks.rend());
	}

	void StateVector::encode(ByteBuffer& out) const
	{
		out.write_var_uint(clocks.size());
		for (const auto& [client, clock] : sorted_descending())
		{
			out.write_var_uint(client);
			out.write_var_uint(clock);
		}
	}

	std::vector<uint8_t> StateVector::encode() const
	{
		ByteBuffer out;
		encode(out);
		return out.take();
	}

	StateVector StateVector::decode(Cursor& in)
	{
		StateVector result;
		const uint64_t count = in.read_var_u64();
		// Every entry takes at least two bytes.
		result.clocks.reserve(static_cast<size_t>(std::min<uint64_t>(count, in.remaining() / 2)));
		for (uint64_t i = 0; i < count && !in.failed(); ++i)
		{
			const ClientId client = in.read_var_u64();
			const uint32_t clock = in.read_var_u32();
			// A pair cut short by a failed read is not stored. A client that appears twice keeps
			// its last clock.
			if (!in.failed())
			{
				result.set(client, clock);
			}
		}
		return result;
	}

	ReadResult<StateVector> StateVector::decode(std::span<const uint8_t> bytes)
	{
		Cursor in(bytes);
		StateVector result = decode(in);
		// The cursor overload returns what it read before a failure, so the cursor must be checked
		// before the result is used.
		if (in.failed())
		{
			return fail(in.error());
		}
		return result;
	}
}
