/*
 * Manages the block store's surroundings and produces updates for a peer. To encode, the local and
 * remote state vectors are compared, each client that is ahead becomes a section with a cut clock,
 * and its blocks are written from the cut to the end of the list. The delete set follows the
 * blocks, and updates still pending in the store are merged in last. The store functions also
 * create root types on demand and keep the link table in step when items are split or dropped.
 */
#include "CrdtLib/wefta/Store.h"

#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/EventHandlers.h"
#include "CrdtLib/wefta/Slice.h"
#include "CrdtLib/wefta/Update.h"
#include "CrdtLib/wefta/updates/ColumnUpdateEncoder.h"

#include <algorithm>

namespace wefta
{
	Store::Store(DocOptions opts) : options(std::move(opts)) {}
	Store::~Store() = default;

	EventHandlers& Store::handlers()
	{
		// Created on first use, so a store without handlers carries only an empty pointer.
		if (!event_handlers)
		{
			event_handlers = std::make_unique<EventHandlers>();
		}
		return *event_handlers;
	}

	void Store::retire_branch(std::unique_ptr<Branch> branch)
	{
		if (branch)
		{
			// The branch is kept rather than destroyed, so raw pointers to it stay valid while it
			// sits in this list.
			retired_branches.push_back(std::move(branch));
		}
	}

	// Clears what refers to the item before the item itself goes: the parent's marker if it points
	// here, and the link entry. A nested branch is taken out of the content first, so that it
	// outlives the item.
	void Store::drop_item(Item* item)
	{
		if (Branch* parent = item->parent.branch(); parent && parent->marker.item == item)
		{
			parent->marker = {};
		}
		if (item->content.is(ContentKind::Type))
		{
			retire_branch(item->content.take_branch());
		}
		item_links.erase(item);
		wefta::drop_item(item);
	}

	namespace store
	{
		uint32_t local_next_clock(const Store& store)
		{
			return store.blocks.client_next_clock(store.options.client_id);
		}

		Branch* get_or_create_type(Store& store, std::string_view name, TypeRef type)
		{
			auto found = store.root_types.find(name);
			if (found != store.root_types.end())
			{
				Branch* branch = found->second.get();
				// A root first requested without a type takes the type of a later request. Once it
				// has one, the type passed in is ignored.
				if (branch->type_ref.tag == TypeTag::Undefined)
				{
					branch->type_ref = std::move(type);
				}
				return branch;
			}
			SharedString key(name);
			auto branch = std::make_unique<Branch>(std::move(type));
			branch->name = key;
			// Taken before the pointer is moved into the map. The branch lives on the heap, so the
			// address stays the same.
			Branch* raw = branch.get();
			store.root_types.emplace(std::move(key), std::move(branch));
			return raw;
		}

		Item* split_to_whole_item(Store& store, const BlockSlice& slice)
		{
			Item* item = slice.block.item;
			// An unlinked item needs no link bookkeeping and takes the short way.
			if (!item->is_linked())
			{
				return store.blocks.split_to_whole_item(slice);
			}
			std::unordered_set<Branch*> links;
			if (auto found = store.item_links.find(item); found != store.item_links.end())
			{
				// A copy, because the loop below inserts into the same table.
				links = found->second;
			}
			std::vector<Item*> created;
			Item* whole = store.blocks.split_to_whole_item(slice, &created);
			for (Item* piece : created)
			{
				// Every piece created by the split inherits the links of the original item,
				// otherwise those branches would lose sight of part of their range.
				store.item_links[piece].insert(links.begin(), links.end());
			}
			return whole;
		}

		// Lists the clients for which local is ahead, each with the clock to send from. With local
		// {1:5, 2:3} and remote {1:2} the result is {1:2, 2:0}. A client known only to the remote
		// has local clock 0 and is left out.
		std::vector<std::pair<ClientId, uint32_t>> diff_state_vectors(const StateVector& local, const StateVector& remote)
		{
			std::vector<std::pair<ClientId, uint32_t>> diff;
			if (!local.empty())
			{
				for (const auto& [client, remote_clock] : remote.entries())
				{
					if (local.get(client) > remote_clock)
					{
						diff.emplace_back(client, remote_clock);
					}
				}
			}
			for (const auto& [client, clock] : local.entries())
			{
				if (!remote.contains(client))
				{
					diff.emplace_back(client, 0);
				}
			}
			return diff;
		}

		namespace
		{
			// The clients to write, highest id first, each with its cut clock and first index.
			struct Section
			{
				ClientId client;
				const ClientBlockList* list;
				uint32_t cut;
				size_t first;
			};

			std::vector<Section> sections_since(const Store& store, const StateVector& remote)
			{
				std::vector<std::pair<ClientId, uint32_t>> diff = diff_state_vectors(store.blocks.state_vector_of(), remote);
				std::stable_sort(diff.begin(), diff.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
				std::vector<Section> sections;
				sections.reserve(diff.size());
				for (const auto& [client, clock] : diff)
				{
					const ClientBlockList* list = store.blocks.client_list(client);
					if (!list || list->empty())
					{
						continue;
					}
					// A client's list may begin above the requested clock. If the clock is 0 and
					// the first block starts at 4, the cut is 4, since no block would hold clock
					// 0.
					const uint32_t cut = std::max(clock, (*list)[0].start);
					std::optional<size_t> first = list->search_clock_index(cut);
					if (!first)
					{
						defect("Defect: no block holds the clock a section starts at");
					}
					sections.push_back({client, list, cut, *first});
				}
				return sections;
			}

			// Items are sliced by offset and collected runs by clock. For a cut of 12, an item at
			// clock 10 with length 5 gives 2 to 4, while a run from 10 to 14 gives 12 to 14.
			BlockSlice first_slice(const Block& block, uint32_t cut)
			{
				if (block.item)
				{
					return {block, cut - block.item->id.clock, block.item->length - 1};
				}
				return {block, cut, block.gc_end};
			}

			BlockSlice whole_slice(const Block& block)
			{
				if (block.item)
				{
					return {block, 0, block.item->length - 1};
				}
				return {block, block.start, block.gc_end};
			}
		}

		void encode_blocks_since(const Store& store, const StateVector& remote, ByteBuffer& out)
		{
			const std::vector<Section> sections = sections_since(store, remote);
			out.write_var_uint(sections.size());
			for (const Section& section : sections)
			{
				const ClientBlockList& list = *section.list;
				// Counts the blocks from the first one on: 7 blocks with first index 2 give 5.
				out.write_var_uint(list.size() - section.first);
				out.write_var_uint(section.client);
				out.write_var_uint(section.cut);
				auto it = list.at(section.first);
				// Only the first block can be cut in the middle; the later ones start past the cut
				// and go out whole.
				slice::encode_block_slice(first_slice(*it, section.cut), out);
				for (++it; it != list.end(); ++it)
				{
					slice::encode_block_slice(whole_slice(*it), out);
				}
			}
		}

		// Same sections and order as the first format, but the counts and the cut go to the
		// encoder's rest buffer and the client through its own call.
		void encode_blocks_since_v2(const Store& store, const StateVector& remote, ColumnUpdateEncoder& out)
		{
			const std::vector<Section> sections = sections_since(store, remote);
			out.rest().write_var_uint(sections.size());
			for (const Section& section : sections)
			{
				const ClientBlockList& list = *section.list;
				out.rest().write_var_uint(list.size() - section.first);
				out.write_client(section.client);
				out.rest().write_var_uint(section.cut);
				auto it = list.at(section.first);
				slice::encode_block_slice_v2(first_slice(*it, section.cut), out);
				for (++it; it != list.end(); ++it)
				{
					slice::encode_block_slice_v2(whole_slice(*it), out);
				}
			}
		}

		std::vector<uint8_t> encode_state_as_update_v1(const Store& store, const StateVector& remote)
		{
			// Room for a whole document at once: a block takes some twenty bytes on average.
			size_t blocks = 0;
			for (const auto& [client, list] : store.blocks.entries())
			{
				blocks += list.size();
			}
			// An empty remote vector means everything is sent: 100 blocks reserve 2400 bytes, 10
			// blocks the minimum of 1024.
			ByteBuffer out(remote.empty() ? std::max<size_t>(1024, blocks * 24) : 1024);
			encode_blocks_since(store, remote, out);
			store.blocks.delete_set().encode(out);
			return merge_pending_into_update(out.take(), store);
		}

		std::vector<uint8_t> merge_pending_into_update(std::vector<uint8_t> bytes, const Store& store)
		{
			if (!store.pending_blocks && !store.pending_deletions)
			{
				return bytes;
			}
			std::vector<std::vector<uint8_t>> updates;
			// The store's own state must stay at the front, as the fallback below returns that
			// element.
			updates.push_back(std::move(bytes));
			if (store.pending_blocks)
			{
				// Only what the store lacks: blocks the store holds win over pending copies of them.
				ByteBuffer pending(1024);
				store.pending_blocks->merged().encode(store.blocks.state_vector_of(), pending);
				updates.push_back(pending.take());
			}
			if (store.pending_deletions)
			{
				// Pending deletions travel as an update without blocks, so the merge can treat
				// them like any other.
				Update deletions_only;
				deletions_only.delete_set = *store.pending_deletions;
				updates.push_back(deletions_only.encode_v1());
			}
			ReadResult<std::vector<uint8_t>> merged = update::merge_updates_v1(updates);
			if (!merged)
			{
				// Only the engine's own encodings are merged here; should that ever fail, the state
				// without its pending parts is still a valid update.
				return std::move(updates.front());
			}
			return std::move(merged).value();
		}
	}
}
