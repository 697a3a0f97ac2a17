/*
 * Turns an update into its binary form and back, and merges several updates into one. Decoding
 * gives a section's blocks consecutive clocks from one start clock; encoding plans the pieces per
 * client first, then writes them, with the delete set last. Merging drains its inputs through
 * readers that share one order, higher client first and then lower clock, and writes the result
 * from a single open block. These paths rely on the blocks of a client being in clock order in
 * their queue. A read error stays in the cursor, so callers of the cursor form must ask it whether
 * decoding failed.
 */
#include "CrdtLib/wefta/Update.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Slice.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace wefta
{
	bool Update::has_blocks() const
	{
		// A client can be present with an empty queue, because decoding creates the queue before
		// it reads any block, so the size of the map does not answer this.
		for (const auto& [client, queue] : blocks)
		{
			if (!queue.empty())
			{
				return true;
			}
		}
		return false;
	}

	std::vector<ClientId> Update::sorted_clients() const
	{
		std::vector<ClientId> clients;
		clients.reserve(blocks.size());
		for (const auto& [client, queue] : blocks)
		{
			clients.push_back(client);
		}
		// The hash map has no fixed order; sorting makes the encoding repeatable and gives the
		// merge readers the client order they compare by.
		std::sort(clients.begin(), clients.end(), std::greater<ClientId>());
		return clients;
	}

	StateVector Update::state_vector() const
	{
		StateVector sv;
		for (const auto& [client, queue] : blocks)
		{
			if (!queue.empty())
			{
				// Holes do not lower the result: blocks 0..5 and 8..10 give 10. A skip at the end
				// of the queue counts as well.
				sv.set(client, (queue.end() - 1)->end());
			}
		}
		return sv;
	}

	namespace
	{
		// Keys and root names repeat throughout an update: each distinct text is allocated once. The
		// few keys of a document's maps come round again and again, so the last ones met are asked
		// before the table.
		class DecodedTexts
		{
		public:
			SharedString shared(std::string_view text)
			{
				for (const SharedString& seen : recent)
				{
					// A null slot is passed over before the comparison, so it cannot answer for an
					// empty text.
					if (!seen.is_null() && seen.view() == text)
					{
						return seen;
					}
				}
				auto found = texts.find(text);
				// The reference stays valid through later insertions, as a rehash of the set does
				// not move its elements.
				const SharedString& known = found != texts.end() ? *found : *texts.emplace(text).first;
				// The slots are overwritten in turn, after 7 comes 0 again, so the text that
				// entered the ring first leaves it first.
				recent[next] = known;
				next = (next + 1) % recent.size();
				return known;
			}

		private:
			std::unordered_set<SharedString, SharedStringHash, SharedStringEqual> texts;
			std::array<SharedString, 8> recent;
			size_t next = 0;
		};

		// One piece of a client's section as written: a block from `offset` on, or a run of clocks
		// between two blocks that the update does not describe.
		struct SectionPiece
		{
			// Null for a run of missing clocks, where `gap` holds the length. Otherwise it points
			// into the update's queue, which must stay unchanged while the pieces are in use.
			const UpdateBlock* block;
			uint32_t offset;
			uint32_t gap;
		};

		// The pieces of a queue from the first block that reaches past `from`. Every block keeps its
		// own clocks: a hole between blocks is written as a skip, and the part of a block that an
		// earlier one already covers is left out.
		std::vector<SectionPiece> section_pieces(const BlockQueue& queue, uint32_t from)
		{
			std::vector<SectionPiece> pieces;
			// The clock reached by the pieces so far. It is empty until a first block is taken, so
			// no hole is written ahead of it; the start clock of the section already tells where
			// it begins.
			std::optional<uint32_t> next;
			for (const UpdateBlock& block : queue)
			{
				const uint32_t start = next ? *next : from;
				// With `from` 5 and blocks 0..3, 3..8 and 10..12, the first is passed over, the
				// second gets offset 2, a gap of 2 follows, and the third is whole. A skip cannot
				// open a section.
				if (block.end() <= start || (!next && block.is_skip()))
				{
					continue;
				}
				if (next && block.id.clock > *next)
				{
					pieces.push_back({nullptr, 0, block.id.clock - *next});
				}
				const uint32_t offset = start > block.id.clock ? start - block.id.clock : 0;
				pieces.push_back({&block, offset, 0});
				next = block.end();
			}
			return pieces;
		}
	}

	void Update::encode(const StateVector& remote, ByteBuffer& out) const
	{
		// Collected before writing because the number of sections comes first, and clients with
		// nothing past the remote clock must not be counted.
		std::vector<std::pair<ClientId, std::vector<SectionPiece>>> sections;
		for (ClientId client : sorted_clients())
		{
			std::vector<SectionPiece> pieces = section_pieces(blocks.at(client), remote.get(client));
			if (!pieces.empty())
			{
				sections.emplace_back(client, std::move(pieces));
			}
		}
		out.write_var_uint(sections.size());
		for (const auto& [client, pieces] : sections)
		{
			// The front piece has a block, since a gap is pushed only after one.
			const SectionPiece& first = pieces.front();
			out.write_var_uint(pieces.size());
			out.write_var_uint(client);
			out.write_var_uint(first.block->id.clock + first.offset);
			for (const SectionPiece& piece : pieces)
			{
				if (!piece.block)
				{
					out.write_u8(10);
					out.write_var_uint(piece.gap);
					continue;
				}
				const UpdateBlock& block = *piece.block;
				switch (block.kind)
				{
				case UpdateBlock::Kind::Gc:
					out.write_u8(0);
					out.write_var_uint(block.length - piece.offset);
					break;
				case UpdateBlock::Kind::Skip:
					out.write_u8(10);
					out.write_var_uint(block.length - piece.offset);
					break;
				case UpdateBlock::Kind::Item:
					// The end bound is inclusive, hence the last unit's offset and not the length.
					slice::encode_slice(*block.item, piece.offset, block.item->length - 1, out);
					break;
				}
			}
		}
		delete_set.encode(out);
	}

	std::vector<uint8_t> Update::encode_v1() const
	{
		ByteBuffer out(1024);
		encode(StateVector(), out);
		return out.take();
	}

	Update Update::decode(Cursor& in)
	{
		Update update;
		DecodedTexts texts;
		auto shared_text = [&texts](std::string_view text) { return texts.shared(text); };
		// Per client, the clock after its last section.
		std::unordered_map<ClientId, uint32_t, ClientIdHash> next_clocks;
		bool self_reference = false;
		const uint32_t sections = in.read_var_u32();
		for (uint32_t s = 0; s < sections && !in.failed(); ++s)
		{
			const uint32_t count = in.read_var_u32();
			const ClientId client = in.read_var_u64();
			uint32_t clock = in.read_var_u32();
			if (in.failed())
			{
				break;
			}
			// A further section of a client continues its list, and must start where the list
			// ends: one that repeats or overlaps clocks, or leaves a hole that no skip describes,
			// makes the update unreadable.
			auto [next, first_section] = next_clocks.try_emplace(client, clock);
			if (!first_section && next->second != clock)
			{
				in.set_error(ReadError::custom("a section of a client does not start where its previous one ended"));
				break;
			}
			BlockQueue& queue = update.blocks[client];
			// Every struct takes at least two bytes.
			queue.reserve(std::min<size_t>(count, in.remaining() / 2));
			for (uint32_t i = 0; i < count && !in.failed(); ++i)
			{
				const uint8_t info = in.read_u8();
				if (in.failed())
				{
					break;
				}
				// These two values are compared as whole bytes before any flag bit is tested; the
				// remaining values describe items.
				if (info == 0 || info == 10)
				{
					const uint32_t length = in.read_var_u32();
					if (in.failed())
					{
						break;
					}
					// Added in 64 bits, since a 32-bit sum would wrap to a small clock and pass
					// the test. The end of a range may be 0xFFFFFFFF at most.
					if (static_cast<uint64_t>(clock) + length > 0xFFFFFFFFull)
					{
						in.set_error(ReadError::custom("clock range beyond 32 bits"));
						break;
					}
					// An empty range is read but not stored, and the clock stays where it is.
					if (length > 0)
					{
						queue.push_back(info == 0 ? UpdateBlock::of_gc({client, clock}, length) : UpdateBlock::of_skip({client, clock}, length));
					}
					clock += length;
					continue;
				}
				std::optional<Id> left_origin;
				std::optional<Id> right_origin;
				if (info & slice::has_left_origin)
				{
					// Braces evaluate their elements from left to right, so the client is read
					// before the clock. Function arguments would not guarantee that order.
					left_origin = Id{in.read_var_u64(), in.read_var_u32()};
				}
				if (info & slice::has_right_origin)
				{
					right_origin = Id{in.read_var_u64(), in.read_var_u32()};
				}
				ParentRef parent;
				SharedString parent_key;
				// The parent is on the wire only when both origins are absent. Otherwise it stays
				// unset here and has to be found through a neighbour.
				if (!(info & (slice::has_left_origin | slice::has_right_origin)))
				{
					const uint32_t parent_info = in.read_var_u32();
					if (parent_info == 1)
					{
						parent = ParentRef(shared_text(in.read_string()));
					}
					else
					{
						Id parent_id;
						parent_id.client = in.read_var_u64();
						parent_id.clock = in.read_var_u32();
						parent = ParentRef(parent_id);
					}
					if (info & slice::has_parent_key)
					{
						parent_key = shared_text(in.read_string());
					}
				}
				// Default-initialized: every member has its initializer, and the slot needs no zeroing first.
				std::unique_ptr<Item> item(new Item);
				item->content.decode_into(in, info);
				// One check covers the reads since the info byte, so an item built from failed
				// reads does not reach the queue.
				if (in.failed())
				{
					break;
				}
				const uint32_t length = item->content.clock_len();
				if (length == 0)
				{
					continue;
				}
				item->id = {client, clock};
				item->length = length;
				item->flags = item->content.is_countable() ? ItemCountable : 0;
				item->set_left_origin(left_origin);
				item->set_right_origin(right_origin);
				item->parent_key = std::move(parent_key);
				if (item->content.is(ContentKind::Type))
				{
					Branch* branch = item->content.branch();
					// The item lives on the heap, so this pointer stays valid when its owner moves
					// into the queue.
					branch->item = item.get();
					// `root` refers to the local `parent`, so the name has to be copied before
					// `parent` is moved into the item.
					if (const SharedString* root = parent.root_name(); root && branch->name.is_null())
					{
						branch->name = *root;
					}
				}
				item->parent = std::move(parent);
				if (static_cast<uint64_t>(clock) + item->length > 0xFFFFFFFFull)
				{
					in.set_error(ReadError::custom("clock range beyond 32 bits"));
					break;
				}
				clock += item->length;
				// Must come before the item is moved away, and after its id, origins and parent
				// are set.
				self_reference = self_reference || item->refers_to_itself();
				queue.push_back(UpdateBlock::of_item(std::move(item)));
			}
			next->second = clock;
		}
		if (!in.failed())
		{
			update.delete_set = DeleteSet::decode(in);
		}
		if (in.failed())
		{
			// Blocks read before the error are dropped too, so a half-read update cannot be taken
			// for a short one.
			return Update();
		}
		update.free_of_self_references = !self_reference;
		return update;
	}

	ReadResult<Update> Update::decode_v1(std::span<const uint8_t> bytes)
	{
		Cursor in(bytes);
		Update update = decode(in);
		if (in.failed())
		{
			return fail(in.error());
		}
		return update;
	}

	namespace update
	{
		namespace
		{
			// The blocks of one input, clients highest first and each front to back, skips left out.
			class Reader
			{
			public:
				explicit Reader(Update& update)
				{
					for (ClientId client : update.sorted_clients())
					{
						BlockQueue& queue = update.blocks[client];
						while (!queue.empty())
						{
							// Moves the blocks out, leaving the update's queues empty. Skips are
							// not needed, as merging derives the holes again from the clocks.
							UpdateBlock block = queue.pop_front();
							if (!block.is_skip())
							{
								blocks.push_back(std::move(block));
							}
						}
					}
				}

				UpdateBlock* current() { return pos < blocks.size() ? &blocks[pos] : nullptr; }
				UpdateBlock take()
				{
					return std::move(blocks[pos++]);
				}
				void advance() { ++pos; }

			private:
				std::vector<UpdateBlock> blocks;
				size_t pos = 0;
			};

			// Higher client first, then lower clock; blocks that start at the same id keep their order.
			bool reader_before(Reader* a, Reader* b)
			{
				// Both readers must have a current block; the merge removes exhausted ones before
				// it sorts.
				const UpdateBlock* x = a->current();
				const UpdateBlock* y = b->current();
				if (x->id.client != y->id.client)
				{
					return x->id.client > y->id.client;
				}
				if (x->id.clock != y->id.clock)
				{
					return x->id.clock < y->id.clock;
				}
				return !x->is_skip() && y->is_skip();
			}

			// Drops the first `cut` units of a block.
			void cut_front(UpdateBlock& block, uint32_t cut)
			{
				if (block.kind == UpdateBlock::Kind::Item)
				{
					std::unique_ptr<Item> right = block::split_item(*block.item, cut);
					if (right)
					{
						// In the form the encoding gives it: the parent follows from the left origin.
						right->left = nullptr;
						right->right = nullptr;
						right->parent = ParentRef();
						right->parent_key = SharedString();
						// This destroys the front half, so the rest must not keep a link to it.
						block.item = std::move(right);
					}
					// Read back from the item, so that the block's own copies agree with it
					// whether or not it was split.
					block.id = block.item->id;
					block.length = block.item->length;
				}
				else
				{
					block.id.clock += cut;
					block.length -= cut;
				}
			}
		}

		Update merge_updates(std::vector<Update> updates)
		{
			Update result;
			for (const Update& u : updates)
			{
				result.delete_set.merge(u.delete_set);
			}
			// Owns the readers, so that sorting swaps plain pointers and not whole block lists.
			std::vector<std::unique_ptr<Reader>> owned;
			std::vector<Reader*> readers;
			for (Update& u : updates)
			{
				if (u.has_blocks())
				{
					owned.push_back(std::make_unique<Reader>(u));
					readers.push_back(owned.back().get());
				}
			}
			// The block taken last, held back from the result because the blocks that follow are
			// compared with its end.
			std::optional<UpdateBlock> open;
			auto write_open = [&] {
				if (open)
				{
					result.add_block(std::move(*open));
					open.reset();
				}
			};
			for (;;)
			{
				readers.erase(std::remove_if(readers.begin(), readers.end(), [](Reader* r) { return r->current() == nullptr; }), readers.end());
				if (readers.empty())
				{
					write_open();
					break;
				}
				std::stable_sort(readers.begin(), readers.end(), reader_before);
				Reader* r = readers.front();
				const ClientId c = r->current()->id.client;
				if (!open)
				{
					open = r->take();
				}
				else
				{
					bool advanced = false;
					while (UpdateBlock* b = r->current())
					{
						// A block ending inside the open one adds no clocks: with 0..10 open, 4..8
						// is dropped.
						if (b->end() <= open->end() && b->id.client >= open->id.client)
						{
							r->advance();
							advanced = true;
						}
						else
						{
							break;
						}
					}
					UpdateBlock* b = r->current();
					// After dropping blocks this reader may no longer be the lowest. If the open
					// block ends at 10 and this reader jumped to 15, another may hold 10..15;
					// sorting again finds it before a skip is written.
					if (!b || b->id.client != c || (advanced && b->id.clock > open->end()))
					{
						continue;
					}
					if (c != open->id.client)
					{
						write_open();
						open = r->take();
					}
					else if (open->end() < b->id.clock)
					{
						// With the open block ending at 5 and the next starting at 8, a skip of 3
						// from clock 5 becomes the open block. The loop below then takes the
						// waiting block, which now adjoins it.
						const Id gap{c, open->end()};
						const uint32_t length = b->id.clock - open->end();
						write_open();
						open = UpdateBlock::of_skip(gap, length);
					}
					else
					{
						if (b->id.clock < open->end())
						{
							// The block reaches past the open one, so something remains: with 0..5
							// open, 3..9 loses 2 units and becomes 5..9.
							cut_front(*b, open->end() - b->id.clock);
						}
						write_open();
						open = r->take();
					}
				}
				// Adjoining blocks of the same reader are taken without sorting again. Copies of
				// them in other readers are dropped or cut in later rounds.
				while (UpdateBlock* b = r->current())
				{
					if (b->id.client != c || b->id.clock != open->end())
					{
						break;
					}
					write_open();
					open = r->take();
				}
			}
			return result;
		}

		ReadResult<std::vector<uint8_t>> merge_updates_v1(const std::vector<std::vector<uint8_t>>& inputs)
		{
			std::vector<Update> updates;
			updates.reserve(inputs.size());
			for (const std::vector<uint8_t>& bytes : inputs)
			{
				ReadResult<Update> decoded = Update::decode_v1(bytes);
				if (!decoded)
				{
					// The first input that fails to decode ends the call with its error, and
					// nothing is merged.
					return fail(decoded.error());
				}
				updates.push_back(std::move(decoded).value());
			}
			return merge_updates(std::move(updates)).encode_v1();
		}

		ReadResult<StateVector> encode_state_vector_from_update_v1(std::span<const uint8_t> bytes)
		{
			ReadResult<Update> decoded = Update::decode_v1(bytes);
			if (!decoded)
			{
				return fail(decoded.error());
			}
			return decoded->state_vector();
		}
	}
}
