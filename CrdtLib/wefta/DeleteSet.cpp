/*
 * Records deleted clocks per client as half-open ranges, and merges, writes and reads them. Adding
 * a range compares it with the last one at most, so a list can become unsorted or overlapping
 * until it is squashed. The add_squashed path instead keeps squashed ranges squashed at every
 * step. Both encoders put a client's ranges in order before writing them, working on a copy so
 * that the set itself is unchanged.
 */
#include "CrdtLib/wefta/DeleteSet.h"

#include "CrdtLib/wefta/updates/ColumnUpdateEncoder.h"

#include <algorithm>

namespace wefta
{
	void IdRange::push(uint32_t s, uint32_t e)
	{
		if (!list_form)
		{
			// Ranges that only touch are joined too: 0-5 with 5-8 becomes 0-8, while 0-5 with 7-8
			// becomes a list of two.
			if (one.end < s)
			{
				list_form = true;
				ranges = {one, {s, e}};
			}
			else if (e >= one.start)
			{
				one = {std::min(one.start, s), std::max(one.end, e)};
			}
			else
			{
				// The new range lies wholly before the old one, so it goes first and the list
				// starts out sorted.
				list_form = true;
				ranges = {{s, e}, one};
			}
			return;
		}
		if (ranges.empty())
		{
			list_form = false;
			one = {s, e};
			return;
		}
		// Only the last range is compared, which keeps a run of neighbouring deletions compact
		// without searching. A range that meets an earlier one is simply appended and waits for
		// squash.
		ClockRange& last = ranges.back();
		if (e >= last.start && last.end >= s)
		{
			last = {std::min(last.start, s), std::max(last.end, e)};
		}
		else
		{
			ranges.push_back({s, e});
		}
	}

	void IdRange::squash()
	{
		if (!list_form || ranges.empty())
		{
			return;
		}
		if (ranges.size() > 1)
		{
			std::stable_sort(ranges.begin(), ranges.end(), [](const ClockRange& a, const ClockRange& b) { return a.start < b.start; });
			size_t write = 0;
			for (size_t read = 1; read < ranges.size(); ++read)
			{
				ClockRange& current = ranges[write];
				const ClockRange next = ranges[read];
				// After sorting by start, a range either meets the last kept one or opens a new
				// one: 5-8, 0-3, 3-4 ends as 0-4, 5-8. The larger end is kept because a range may
				// lie inside the one before it.
				if (next.end < current.start || current.end < next.start)
				{
					ranges[++write] = next;
				}
				else
				{
					current = {std::min(current.start, next.start), std::max(current.end, next.end)};
				}
			}
			ranges.resize(write + 1);
		}
		// One remaining range goes back to the single form, since equality also compares the form.
		if (ranges.size() == 1)
		{
			list_form = false;
			one = ranges[0];
			ranges.clear();
		}
	}

	void IdRange::add_squashed(ClockRange range)
	{
		if (!list_form)
		{
			ranges = {one};
			list_form = true;
		}
		// The first range that ends at or after the new one starts, and the first past its end:
		// everything between touches it and joins it.
		auto first = std::lower_bound(ranges.begin(), ranges.end(), range.start, [](const ClockRange& r, uint32_t start) { return r.end < start; });
		// Both searches rely on the ranges being sorted and apart. Adding 3-5 to 0-3, 5-8, 10-12
		// selects the first two, which touch it, and leaves 0-8, 10-12.
		auto last = std::upper_bound(first, ranges.end(), range.end, [](uint32_t end, const ClockRange& r) { return end < r.start; });
		if (first != last)
		{
			range = {std::min(range.start, first->start), std::max(range.end, std::prev(last)->end)};
			// Erasing returns the place where the joined range belongs, so the insert below keeps
			// the order.
			first = ranges.erase(first, last);
		}
		ranges.insert(first, range);
		if (ranges.size() == 1)
		{
			list_form = false;
			one = ranges[0];
			ranges.clear();
		}
	}

	// Touching ranges count as in order, so this is weaker than being squashed. The single form
	// leaves the list empty and passes without a comparison.
	bool IdRange::in_order() const
	{
		for (size_t i = 1; i < ranges.size(); ++i)
		{
			if (ranges[i].start < ranges[i - 1].end)
			{
				return false;
			}
		}
		return true;
	}

	bool IdRange::contains(uint32_t clock) const
	{
		// Scans every range until one matches, because the list may be unsorted; the end clock
		// itself is not contained.
		for (const ClockRange& r : items())
		{
			if (r.start <= clock && clock < r.end)
			{
				return true;
			}
		}
		return false;
	}

	bool IdRange::is_empty() const
	{
		return list_form ? ranges.empty() : one.start == one.end;
	}

	// Nothing is merged or sorted here, so the result is a list that may overlap until it is
	// squashed.
	void IdRange::append(const IdRange& other)
	{
		if (!list_form)
		{
			ranges = {one};
			list_form = true;
		}
		std::span<const ClockRange> more = other.items();
		ranges.insert(ranges.end(), more.begin(), more.end());
	}

	// Adding a client can move the entries after it or the whole vector, so a reference from an
	// earlier call must not be kept across this one.
	IdRange& DeleteSet::slot(ClientId client)
	{
		auto it = lower(client);
		if (it == clients.end() || it->first != client)
		{
			it = clients.insert(it, {client, IdRange::empty_list()});
		}
		return it->second;
	}

	void DeleteSet::insert(Id id, uint32_t length)
	{
		auto it = lower(id.client);
		if (it == clients.end() || it->first != id.client)
		{
			clients.insert(it, {id.client, IdRange::single(id.clock, id.clock + length)});
		}
		else
		{
			it->second.push(id.clock, id.clock + length);
		}
	}

	bool DeleteSet::contains(Id id) const
	{
		const IdRange* range = find(id.client);
		return range && range->contains(id.clock);
	}

	void DeleteSet::merge(const DeleteSet& other)
	{
		for (const auto& [client, theirs] : other.clients)
		{
			auto it = lower(client);
			if (it == clients.end() || it->first != client)
			{
				clients.insert(it, {client, theirs});
				continue;
			}
			IdRange& ours = it->second;
			if (!ours.is_list() && !theirs.is_list())
			{
				const ClockRange q = ours.items()[0];
				const ClockRange r = theirs.items()[0];
				if (q.end >= r.start && r.end >= q.start)
				{
					ours = IdRange::single(std::min(q.start, r.start), std::max(q.end, r.end));
				}
				else
				{
					ours.append(theirs);
				}
			}
			else if (!ours.is_list())
			{
				// The other set is const, so its list is copied before our single range is added;
				// the final squash makes the order irrelevant.
				IdRange joined = theirs;
				joined.append(ours);
				ours = std::move(joined);
			}
			else
			{
				ours.append(theirs);
			}
		}
		squash_all();
	}

	bool DeleteSet::is_squashed() const
	{
		for (const auto& [client, range] : clients)
		{
			std::span<const ClockRange> items = range.items();
			// Squashing turns a list of one range into the single form, so a list that short is
			// not in squashed form.
			if (range.is_list() && items.size() < 2)
			{
				return false;
			}
			for (size_t i = 0; i < items.size(); ++i)
			{
				if (items[i].start >= items[i].end || (i > 0 && items[i - 1].end >= items[i].start))
				{
					return false;
				}
			}
		}
		return true;
	}

	// This set must be squashed beforehand. The other need not be, as each of its ranges is placed
	// by its own search.
	void DeleteSet::add_squashed(const DeleteSet& other)
	{
		for (const auto& [client, range] : other.clients)
		{
			IdRange& ours = slot(client);
			for (const ClockRange& r : range.items())
			{
				ours.add_squashed(r);
			}
		}
	}

	void DeleteSet::squash_all()
	{
		for (auto& [client, range] : clients)
		{
			range.squash();
		}
	}

	bool DeleteSet::is_empty() const
	{
		for (const auto& [client, range] : clients)
		{
			if (!range.is_empty())
			{
				return false;
			}
		}
		return true;
	}

	std::vector<ClientId> DeleteSet::sorted_clients() const
	{
		std::vector<ClientId> out;
		out.reserve(clients.size());
		for (auto it = clients.rbegin(); it != clients.rend(); ++it)
		{
			out.push_back(it->first);
		}
		return out;
	}

	void DeleteSet::encode(ByteBuffer& out) const
	{
		out.write_var_uint(clients.size());
		for (ClientId client : sorted_clients())
		{
			const IdRange& stored = *find(client);
			out.write_var_uint(client);
			IdRange squashed;
			const IdRange* range = &stored;
			// Squashing may lower the number of ranges, so it has to happen before the count is
			// written.
			if (!stored.in_order())
			{
				squashed = stored;
				squashed.squash();
				range = &squashed;
			}
			out.write_var_uint(range->items().size());
			for (const ClockRange& r : range->items())
			{
				out.write_var_uint(r.start);
				out.write_var_uint(r.end - r.start);
			}
		}
	}

	void DeleteSet::encode_v2(ColumnUpdateEncoder& encoder) const
	{
		ByteBuffer& out = encoder.rest();
		out.write_var_uint(clients.size());
		for (ClientId client : sorted_clients())
		{
			const IdRange& stored = *find(client);
			out.write_var_uint(client);
			IdRange squashed;
			const IdRange* range = &stored;
			if (!stored.in_order())
			{
				squashed = stored;
				squashed.squash();
				range = &squashed;
			}
			out.write_var_uint(range->items().size());
			uint32_t running = 0;
			for (const ClockRange& r : range->items())
			{
				// Each start is written as the gap from the previous end, and each length less
				// one: 2-5, 9-10 becomes 2, 2, 4, 0. An unsorted list would make the gap wrap
				// below zero, hence the ordering step above.
				out.write_var_uint(static_cast<uint32_t>(r.start - running));
				out.write_var_uint(static_cast<uint32_t>(r.end - r.start - 1));
				running = r.end;
			}
		}
	}

	DeleteSet DeleteSet::decode(Cursor& in)
	{
		DeleteSet result;
		const uint32_t count = in.read_var_u32();
		// The count comes from the input, so the loop also ends as soon as a read fails.
		for (uint32_t i = 0; i < count && !in.failed(); ++i)
		{
			const ClientId client = in.read_var_u64();
			const uint32_t n = in.read_var_u32();
			if (in.failed())
			{
				break;
			}
			IdRange range;
			if (n == 1)
			{
				const uint32_t clock = in.read_var_u32();
				const uint32_t length = in.read_var_u32();
				range = IdRange::single(clock, clock + length);
			}
			else
			{
				// A count of zero also lands here and keeps the client with an empty list.
				range = IdRange::empty_list();
				for (uint32_t k = 0; k < n && !in.failed(); ++k)
				{
					const uint32_t clock = in.read_var_u32();
					const uint32_t length = in.read_var_u32();
					if (!in.failed())
					{
						range.append(IdRange::single(clock, clock + length));
					}
				}
			}
			if (!in.failed())
			{
				result.slot(client) = std::move(range);
			}
		}
		if (in.failed())
		{
			// A failure drops what was already read. An empty result is therefore ambiguous, and
			// the caller has to ask the cursor whether it failed.
			return DeleteSet();
		}
		return result;
	}

	ReadResult<DeleteSet> DeleteSet::decode(std::span<const uint8_t> bytes)
	{
		Cursor in(bytes);
		DeleteSet result = decode(in);
		if (in.failed())
		{
			return fail(in.error());
		}
		return result;
	}
}
