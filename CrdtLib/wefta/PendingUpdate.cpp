/*
 * Holds blocks that wait for others and takes in further updates without merging each time. An
 * incoming update that overlaps nothing is kept as a separate piece, and its blocks join an index
 * by client and clock; one that does not fit forces a full merge and a new index. Calls that hand
 * out the blocks first fold the pieces into one update. The index points at the blocks themselves,
 * so whatever moves or removes a block has to bring the index up to date. Folding and indexing
 * also happen inside const methods, which therefore change the object.
 */
#include "CrdtLib/wefta/Update.h"

#include <algorithm>
#include <iterator>

namespace wefta
{
	namespace
	{
		// Every list in clock order, no block overlapping the next and none empty: what lookups by
		// clock and the merge of disjoint blocks rely on.
		bool in_clock_order(const BlockQueue& queue)
		{
			uint32_t end = 0;
			bool first = true;
			for (const UpdateBlock& block : queue)
			{
				// Gaps are allowed: 0 to 3 followed by 5 to 7 passes, while 0 to 3 followed by 2
				// to 4 fails.
				if (block.length == 0 || (!first && block.id.clock < end))
				{
					return false;
				}
				end = block.end();
				first = false;
			}
			return true;
		}

		bool in_clock_order(const Update& update)
		{
			return std::all_of(update.blocks.begin(), update.blocks.end(), [](const auto& entry) { return in_clock_order(entry.second); });
		}
	}

	// Moves the loose entries into the ordered map, put off until a search by clock needs them
	// there.
	void PendingUpdate::SpanIndex::sort_in()
	{
		for (const auto& [clock, span] : unsorted)
		{
			added.emplace(clock, span);
		}
		unsorted.clear();
	}

	void PendingUpdate::SpanIndex::add(uint32_t clock, Span span, bool in_order)
	{
		if (in_order)
		{
			// Blocks of `update` arrive in clock order, so appending keeps this list sorted.
			sorted.emplace_back(clock, span);
		}
		else if (held.usable)
		{
			// While the bits answer overlap questions no order is needed, so a plain append will
			// do. The lowest clock is tracked beside it and starts afresh when the list was
			// emptied.
			unsorted_first = unsorted.empty() ? clock : std::min(unsorted_first, clock);
			unsorted.emplace_back(clock, span);
		}
		else
		{
			added.emplace(clock, span);
		}
		// Comes after the entry is stored: a retry in hold refills the bits from the lists and
		// would otherwise miss this block.
		hold(clock, span.end);
	}

	// Takes the lowest of the three lists' first clocks without sorting anything.
	std::optional<uint32_t> PendingUpdate::SpanIndex::first_clock() const
	{
		std::optional<uint32_t> first;
		auto lower = [&](uint32_t clock) { first = first ? std::min(*first, clock) : clock; };
		if (!sorted.empty())
		{
			lower(sorted.front().first);
		}
		if (!added.empty())
		{
			lower(added.begin()->first);
		}
		if (!unsorted.empty())
		{
			lower(unsorted_first);
		}
		return first;
	}

	// Empties all three lists into one ordered by clock. The bits stay as they are, because the
	// same clocks remain held.
	std::vector<std::pair<uint32_t, PendingUpdate::Span>> PendingUpdate::SpanIndex::take_in_order()
	{
		auto by_clock = [](const auto& a, const auto& b) { return a.first < b.first; };
		std::vector<std::pair<uint32_t, Span>> since = std::move(unsorted);
		unsorted.clear();
		since.insert(since.end(), added.begin(), added.end());
		std::sort(since.begin(), since.end(), by_clock);
		std::vector<std::pair<uint32_t, Span>> merged;
		merged.reserve(sorted.size() + since.size());
		std::merge(sorted.begin(), sorted.end(), since.begin(), since.end(), std::back_inserter(merged), by_clock);
		sorted.clear();
		added.clear();
		return merged;
	}

	const PendingUpdate::Span* PendingUpdate::SpanIndex::containing(uint32_t clock)
	{
		sort_in();
		// Spans do not overlap, so only the last one starting at or before the clock can contain
		// it.
		auto after = std::upper_bound(sorted.begin(), sorted.end(), clock, [](uint32_t c, const auto& entry) { return c < entry.first; });
		if (after != sorted.begin() && clock < std::prev(after)->second.end)
		{
			return &std::prev(after)->second;
		}
		auto later = added.upper_bound(clock);
		if (later != added.begin() && clock < std::prev(later)->second.end)
		{
			return &std::prev(later)->second;
		}
		return nullptr;
	}

	namespace
	{
		// Beyond these the bits would cost more than the searches they spare.
		constexpr uint32_t longest_held_block = 1u << 12;
		// The bits may take 1024 words plus four per block: 100 blocks allow 1424 words, which
		// cover 91136 clocks.
		constexpr size_t spare_words = 1u << 10;
		constexpr size_t words_per_block = 4;

		// Splits a clock range into word numbers and bit masks, counted from `from`, until the
		// visitor returns false. With `from` 0, the range 60 to 70 visits bits 60 to 63 of word 0,
		// then bits 0 to 5 of word 1. `start` must not lie below `from`.
		template <typename Visit>
		void for_each_word(uint32_t from, uint32_t start, uint32_t end, Visit visit)
		{
			for (uint32_t bit = start - from; bit < end - from;)
			{
				const uint32_t in_word = bit % 64;
				const uint32_t count = std::min<uint32_t>(64 - in_word, end - from - bit);
				// A shift by 64 is undefined, so a full word gets its mask separately.
				const uint64_t mask = (count == 64 ? ~uint64_t{0} : ((uint64_t{1} << count) - 1)) << in_word;
				if (!visit(bit / 64, mask))
				{
					return;
				}
				bit += count;
			}
		}
	}

	// Marks a block's clocks as held. False means that the bits cannot represent it, and the
	// caller must then give them up, as they would no longer be complete.
	bool PendingUpdate::HeldClocks::set(uint32_t start, uint32_t end)
	{
		const size_t limit = spare_words + words_per_block * blocks;
		if (end <= start || end - start > longest_held_block)
		{
			return false;
		}
		if (words.empty())
		{
			// Kept at a multiple of 64 so that room below can be added in whole words.
			from = start - start % 64;
		}
		else if (start < from)
		{
			// Room below grows by as much as is held, so that lowering the start stays cheap.
			const size_t needed = (from - start + 63) / 64;
			if (needed + words.size() > limit)
			{
				return false;
			}
			// `from / 64` is all the room above clock 0. With `from` 640, start 500 and 4 words, 3
			// are needed and 4 are added, so `from` becomes 384.
			const size_t grow = std::max(needed, std::min<size_t>(words.size(), from / 64));
			words.insert(words.begin(), grow, 0);
			from -= static_cast<uint32_t>(grow * 64);
		}
		const size_t last = (end - 1 - from) / 64;
		if (last >= limit)
		{
			return false;
		}
		if (last >= words.size())
		{
			words.resize(std::min(std::max(last + 1, 2 * words.size()), limit), 0);
		}
		for_each_word(from, start, end, [&](size_t word, uint64_t mask) {
			words[word] |= mask;
			return true;
		});
		return true;
	}

	void PendingUpdate::HeldClocks::give_up()
	{
		usable = false;
		words = {};
		// Given up at 300 blocks, the bits are tried again at the 600th.
		retry_at = 2 * blocks;
	}

	// While the clocks are spread too thinly for the bits, they are tried again each time the
	// blocks have doubled.
	void PendingUpdate::SpanIndex::hold(uint32_t start, uint32_t end)
	{
		++held.blocks;
		if (held.usable)
		{
			if (!held.set(start, end))
			{
				held.give_up();
			}
			return;
		}
		if (held.blocks < held.retry_at)
		{
			return;
		}
		held.usable = true;
		// The words are empty here, so the bits are rebuilt from all three lists; one block that
		// does not fit ends the attempt.
		auto set = [this](const auto& entry) { return held.set(entry.first, entry.second.end); };
		if (!std::all_of(sorted.begin(), sorted.end(), set) || !std::all_of(added.begin(), added.end(), set) || !std::all_of(unsorted.begin(), unsorted.end(), set))
		{
			held.give_up();
		}
	}

	void PendingUpdate::HeldClocks::release(uint32_t start, uint32_t end)
	{
		if (!usable || words.empty() || start < from)
		{
			return;
		}
		for_each_word(from, start, std::min<uint64_t>(end, from + 64 * uint64_t{words.size()}), [&](size_t word, uint64_t mask) {
			words[word] &= ~mask;
			return true;
		});
	}

	bool PendingUpdate::HeldClocks::any(uint32_t start, uint32_t end) const
	{
		// Computed in 64 bits, as the end of the words can lie past the highest 32-bit clock.
		// Clocks outside the words are not held.
		const uint64_t limit = from + 64 * uint64_t{words.size()};
		if (words.empty() || end <= from || start >= limit)
		{
			return false;
		}
		bool found = false;
		for_each_word(from, std::max(start, from), static_cast<uint32_t>(std::min<uint64_t>(end, limit)), [&](size_t word, uint64_t mask) {
			found = (words[word] & mask) != 0;
			return !found;
		});
		return found;
	}

	bool PendingUpdate::SpanIndex::overlaps(uint32_t start, uint32_t end)
	{
		if (held.usable && start < end && end - start <= longest_held_block)
		{
			return held.any(start, end);
		}
		sort_in();
		// Only two neighbours can overlap: the first span starting at or after `start`, and the
		// one before it. With spans 0 to 5 and 8 to 10, the range 5 to 8 is free, but 4 to 6 meets
		// the first.
		auto next = std::lower_bound(sorted.begin(), sorted.end(), start, [](const auto& entry, uint32_t c) { return entry.first < c; });
		if ((next != sorted.end() && next->first < end) || (next != sorted.begin() && std::prev(next)->second.end > start))
		{
			return true;
		}
		auto later = added.lower_bound(start);
		return (later != added.end() && later->first < end) || (later != added.begin() && std::prev(later)->second.end > start);
	}

	PendingUpdate::PendingUpdate(Update blocks, StateVector missing) : missing(std::move(missing)), update(std::move(blocks)) {}

	void PendingUpdate::ensure_index() const
	{
		if (!index_built)
		{
			reindex();
		}
	}

	// Covers `update` alone, so no pieces may be waiting when it runs. If the lists are out of
	// order the index stays empty and `indexed` is false, which makes absorb merge.
	void PendingUpdate::reindex() const
	{
		index_built = true;
		spans.clear();
		indexed = in_clock_order(update);
		if (indexed)
		{
			index_blocks(update, /*of_update=*/true);
		}
	}

	void PendingUpdate::index_blocks(const Update& blocks, bool of_update) const
	{
		for (const auto& [client, queue] : blocks.blocks)
		{
			SpanIndex* by_clock = nullptr;
			for (const UpdateBlock& block : queue)
			{
				if (block.is_skip())
				{
					// A skip marks a gap, which a later block may fill.
					continue;
				}
				if (!by_clock)
				{
					by_clock = &spans[client];
				}
				by_clock->add(block.id.clock, Span{block.end(), &block}, of_update);
			}
		}
	}

	// True when the incoming blocks can wait beside the held ones unmerged. An update carrying
	// deletions is refused, which sends it through the full merge.
	bool PendingUpdate::fits_beside(const Update& blocks) const
	{
		ensure_index();
		if (!indexed || blocks.delete_set.has_clients() || !in_clock_order(blocks))
		{
			return false;
		}
		for (const auto& [client, queue] : blocks.blocks)
		{
			auto found = spans.find(client);
			if (found == spans.end())
			{
				continue;
			}
			for (const UpdateBlock& block : queue)
			{
				if (!block.is_skip() && found->second.overlaps(block.id.clock, block.end()))
				{
					return false;
				}
			}
		}
		return true;
	}

	// Compares where blocks start: a block at 5 waits below 6, but not below 5.
	bool PendingUpdate::waits_below(ClientId client, uint32_t clock) const
	{
		if (!index_built || !indexed)
		{
			// Nothing waits beside `update` then. Its lists are in clock order unless the index found
			// otherwise; the index is not built for this question alone.
			auto found = update.blocks.find(client);
			if (found == update.blocks.end())
			{
				return false;
			}
			auto below = [clock](const UpdateBlock& block) { return !block.is_skip() && block.id.clock < clock; };
			if (index_built)
			{
				return std::any_of(found->second.begin(), found->second.end(), below);
			}
			auto first = std::find_if(found->second.begin(), found->second.end(), [](const UpdateBlock& block) { return !block.is_skip(); });
			return first != found->second.end() && below(*first);
		}
		auto found = spans.find(client);
		if (found == spans.end())
		{
			return false;
		}
		const std::optional<uint32_t> first = found->second.first_clock();
		return first && *first < clock;
	}

	void PendingUpdate::absorb(Update blocks)
	{
		if (fits_beside(blocks))
		{
			// Indexed before the move, so this relies on moving an Update leaving its blocks at
			// their addresses.
			index_blocks(blocks, /*of_update=*/false);
			pieces.push_back(std::move(blocks));
			return;
		}
		// The pieces must be in `update` before it is merged, and the merge moves blocks, so the
		// index is rebuilt afterwards.
		fold();
		std::vector<Update> both;
		both.push_back(std::move(update));
		both.push_back(std::move(blocks));
		update = update::merge_updates(std::move(both));
		reindex();
	}

	// With nothing overlapping, merging the pieces one after another gives every client its blocks
	// in clock order with a skip over each gap between them: built here in one pass over the index,
	// which follows the blocks to their new places.
	void PendingUpdate::fold() const
	{
		if (pieces.empty())
		{
			return;
		}
		Update result;
		result.delete_set.merge(update.delete_set);
		for (const Update& piece : pieces)
		{
			result.delete_set.merge(piece.delete_set);
		}
		for (auto& [client, by_clock] : spans)
		{
			BlockQueue& queue = result.blocks[client];
			std::vector<std::pair<uint32_t, Span>> merged = by_clock.take_in_order();
			// Room for every block and a skip before each, so that no block moves once placed.
			queue.reserve(2 * merged.size());
			uint32_t end = 0;
			bool first = true;
			for (auto& [clock, span] : merged)
			{
				if (!first && end < clock)
				{
					// Blocks 0 to 3 and 5 to 7 get a skip at 3 of length 2 between them.
					queue.push_back(UpdateBlock::of_skip({client, end}, clock - end));
				}
				// Takes the block out of the old update or piece, both of which are dropped once
				// the loops are done; the span is then pointed at its new place.
				queue.push_back(std::move(const_cast<UpdateBlock&>(*span.block)));
				span.block = &*std::prev(queue.end());
				end = span.end;
				first = false;
			}
			by_clock.sorted = std::move(merged);
			by_clock.added.clear();
		}
		update = std::move(result);
		pieces.clear();
	}

	const Update& PendingUpdate::merged() const
	{
		fold();
		return update;
	}

	Update PendingUpdate::take_merged()
	{
		fold();
		Update taken = std::move(update);
		update = Update();
		// The spans point at blocks that leave with the result; the next use that needs an index
		// builds a new one.
		spans.clear();
		index_built = false;
		return taken;
	}

	// Gives the list when one client's blocks are all there is, with no deletions; otherwise null,
	// with `client` left unset. The pointer leads into `update`, so it lasts only until that
	// changes.
	const BlockQueue* PendingUpdate::sole_client_list(ClientId& client)
	{
		fold();
		ensure_index();
		if (!indexed || update.delete_set.has_clients() || update.blocks.size() != 1)
		{
			return nullptr;
		}
		client = update.blocks.begin()->first;
		return &update.blocks.begin()->second;
	}

	// The index lists the client's blocks in the order of its list, skips left out.
	Update PendingUpdate::take_front(ClientId client, size_t count)
	{
		fold();
		ensure_index();
		Update taken;
		BlockQueue& queue = update.blocks[client];
		BlockQueue& front = taken.blocks[client];
		front.reserve(count);
		size_t listed = 0;
		for (size_t i = 0; i < count && !queue.empty(); ++i)
		{
			const UpdateBlock& block = queue.front();
			if (!block.is_skip())
			{
				++listed;
				if (auto found = spans.find(client); found != spans.end())
				{
					// Without this, a later block at the same clocks would seem to overlap one
					// already taken.
					found->second.held.release(block.id.clock, block.end());
				}
			}
			front.push_back(queue.pop_front());
		}
		if (auto found = spans.find(client); found != spans.end())
		{
			auto& sorted = found->second.sorted;
			// After the fold the client's spans are all in `sorted`, so the front entries match
			// the blocks taken. Taking a block, a skip and a block drops two entries.
			sorted.erase(sorted.begin(), sorted.begin() + static_cast<ptrdiff_t>(std::min(listed, sorted.size())));
		}
		return taken;
	}

	bool PendingUpdate::empty() const
	{
		return pieces.empty() && !update.has_blocks() && !update.delete_set.has_clients();
	}
}
