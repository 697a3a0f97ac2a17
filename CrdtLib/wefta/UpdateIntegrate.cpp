// Applying updates to a document: blocks in causal order, what cannot integrate yet kept pending and
// retried when a later update supplies it, deletions applied with splits at range borders.
#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Integrate.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Transaction.h"
#include "CrdtLib/wefta/Update.h"

#include <algorithm>

namespace wefta
{
	namespace
	{
		// The first dependency of a block on another client's clock that the local state lacks.
		std::optional<Id> missing_dependency(const UpdateBlock& block, const StateVector& local)
		{
			if (block.kind != UpdateBlock::Kind::Item)
			{
				return std::nullopt;
			}
			const Item& item = *block.item;
			auto unavailable = [&](Id id) { return id.clock >= local.get(id.client); };
			if (item.has_left_origin && item.left_origin.client != item.id.client && unavailable(item.left_origin))
			{
				return item.left_origin;
			}
			if (item.has_right_origin && item.right_origin.client != item.id.client && unavailable(item.right_origin))
			{
				return item.right_origin;
			}
			if (const Id* parent = item.parent.item_id(); parent && parent->client != item.id.client && unavailable(*parent))
			{
				return *parent;
			}
			if (const Branch* parent = item.parent.branch(); parent && parent->item && parent->item->id.client != item.id.client && unavailable(parent->item->id))
			{
				return parent->item->id;
			}
			auto range_dependency = [&](const StickyIndex& start, const StickyIndex& end) -> std::optional<Id> {
				if (start.scope.is_relative() && unavailable(start.scope.id))
				{
					return start.scope.id;
				}
				if (end.scope.is_relative() && !(end.scope.id == start.scope.id) && unavailable(end.scope.id))
				{
					return end.scope.id;
				}
				return std::nullopt;
			};
			if (item.content.is(ContentKind::Move))
			{
				const Move& move = item.content.move_content();
				if (std::optional<Id> id = range_dependency(move.start, move.end))
				{
					return id;
				}
			}
			if (item.content.is(ContentKind::Type))
			{
				const TypeRef& type = item.content.branch()->type_ref;
				if (type.tag == TypeTag::WeakLink && type.link)
				{
					if (std::optional<Id> id = range_dependency(type.link->quote_start, type.link->quote_end))
					{
						return id;
					}
				}
			}
			return std::nullopt;
		}

		// The store holds the block's first units: the block keeps only the rest, in the form its
		// encoding takes (`Update::encode` with the store's state), so that the document and a copy
		// opened from its encoding treat it alike. An item's rest follows the last unit held and takes
		// its parent from there.
		void take_known_units_off(UpdateBlock& block, uint32_t offset)
		{
			if (block.kind == UpdateBlock::Kind::Item)
			{
				Item& item = *block.item;
				std::optional<ItemContent> rest = item.content.split(offset);
				if (!rest)
				{
					return;
				}
				item.content = std::move(*rest);
				item.id.clock += offset;
				item.length -= offset;
				item.set_left_origin(Id{item.id.client, item.id.clock - 1});
				item.parent = ParentRef();
				item.parent_key = SharedString();
			}
			block.id.clock += offset;
			block.length -= offset;
		}

		// Puts a block into a kept-back list in clock order.
		void keep_sorted(BlockQueue& queue, UpdateBlock block)
		{
			std::vector<UpdateBlock> all;
			all.reserve(queue.size() + 1);
			while (!queue.empty())
			{
				all.push_back(queue.pop_front());
			}
			auto at = std::upper_bound(all.begin(), all.end(), block.id.clock, [](uint32_t clock, const UpdateBlock& b) { return clock < b.id.clock; });
			all.insert(at, std::move(block));
			for (UpdateBlock& b : all)
			{
				queue.push_back(std::move(b));
			}
		}

		// Moves the stacked blocks, with the rest of their clients' lists, into the kept-back table.
		// A second block of a client already kept joins that list instead of replacing it, so that
		// cyclic input loses nothing.
		void return_stack(std::vector<UpdateBlock>& stack, Update& update, Update::Blocks& kept)
		{
			for (UpdateBlock& block : stack)
			{
				const ClientId client = block.id.client;
				auto rest = update.blocks.find(client);
				auto existing = kept.find(client);
				if (rest != update.blocks.end())
				{
					BlockQueue list = std::move(rest->second);
					update.blocks.erase(rest);
					list.push_front(std::move(block));
					if (existing == kept.end())
					{
						kept.emplace(client, std::move(list));
					}
					else
					{
						while (!list.empty())
						{
							keep_sorted(existing->second, list.pop_front());
						}
					}
				}
				else if (existing == kept.end())
				{
					BlockQueue list;
					list.push_back(std::move(block));
					kept.emplace(client, std::move(list));
				}
				else
				{
					keep_sorted(existing->second, std::move(block));
				}
			}
			stack.clear();
		}

	}

	namespace update
	{
		std::pair<std::optional<PendingUpdate>, std::optional<Update>> integrate(Update update, WriteTransaction& txn)
		{
			Store& store = txn.store();
			std::optional<PendingUpdate> pending;
			if (update.has_blocks())
			{
				std::vector<ClientId> clients;
				clients.reserve(update.blocks.size());
				for (const auto& [client, queue] : update.blocks)
				{
					clients.push_back(client);
				}
				std::sort(clients.begin(), clients.end());
				StateVector local = store.blocks.state_vector_of();
				StateVector missing;
				Update::Blocks kept;
				std::vector<UpdateBlock> stack;

				size_t next_target = clients.size();
				bool has_target = false;
				ClientId target = 0;
				// The target's list, found again after lists were moved out of the update.
				BlockQueue* target_list = nullptr;
				// The next block of the current target's list, else of the highest remaining client.
				auto next_block = [&](std::optional<UpdateBlock>& out) {
					if (has_target)
					{
						if (!target_list)
						{
							auto list = update.blocks.find(target);
							target_list = list != update.blocks.end() ? &list->second : nullptr;
						}
						if (target_list && !target_list->empty())
						{
							// A large update's items are out of the cache: each is fetched a few
							// blocks ahead of its turn.
							constexpr size_t ahead = 8;
							if (target_list->size() > ahead)
							{
								__builtin_prefetch(target_list->begin()[ahead].item.get());
							}
							out = target_list->pop_front();
							return;
						}
					}
					while (next_target > 0)
					{
						target = clients[--next_target];
						has_target = true;
						auto candidate = update.blocks.find(target);
						target_list = candidate != update.blocks.end() ? &candidate->second : nullptr;
						if (target_list && !target_list->empty())
						{
							out = target_list->pop_front();
							return;
						}
					}
					out.reset();
				};
				auto keep_back = [&] {
					return_stack(stack, update, kept);
					target_list = nullptr;
				};

				block::ParentCache parents;
				std::optional<UpdateBlock> current;
				next_block(current);
				while (current)
				{
					UpdateBlock& block = *current;
					bool advanced = false;
					if (!block.is_skip())
					{
						const ClientId client = block.id.client;
						const uint32_t local_clock = local.get(client);
						if (block.id.clock < local_clock && local_clock - block.id.clock < block.length)
						{
							take_known_units_off(block, local_clock - block.id.clock);
						}
						if (block.id.clock < local_clock)
						{
							// Already present: whatever it depends on, it can change nothing. Dropping it
							// before the dependency checks keeps a stale copy out of the pending blocks.
						}
						else if (block.id.clock > local_clock)
						{
							missing.set_min(client, block.id.clock - 1);
							stack.push_back(std::move(block));
							keep_back();
						}
						else if (std::optional<Id> dependency = missing_dependency(block, local))
						{
							stack.push_back(std::move(block));
							auto list = update.blocks.find(dependency->client);
							if (list != update.blocks.end() && !list->second.empty())
							{
								current = list->second.pop_front();
								advanced = true;
							}
							else
							{
								missing.set_min(dependency->client, local.get(dependency->client));
								keep_back();
							}
						}
						else
						{
							local.set(client, block.end());
							if (block.kind == UpdateBlock::Kind::Gc)
							{
								store.blocks.append_gc_range(block.id, block.length);
							}
							else
							{
								Item* item = block.item.release();
								block::resolve_parent(item, store, &parents);
								const bool remove = block::integrate_item(item, txn);
								if (!item->parent.branch())
								{
									store.blocks.append_gc_range(item->id, item->length);
									drop_item(item);
								}
								else
								{
									store.blocks.append_item(item);
									if (remove)
									{
										txn.mark_item_deleted(item);
									}
								}
							}
						}
					}
					if (advanced)
					{
						continue;
					}
					if (!stack.empty())
					{
						current = std::move(stack.back());
						stack.pop_back();
					}
					else
					{
						next_block(current);
					}
				}
				if (!kept.empty())
				{
					Update waiting;
					waiting.blocks = std::move(kept);
					pending.emplace(std::move(waiting), std::move(missing));
				}
			}
			std::optional<Update> remaining;
			if (std::optional<DeleteSet> unapplied = txn.apply_delete_set(update.delete_set))
			{
				remaining.emplace();
				remaining->delete_set = std::move(*unapplied);
			}
			return {std::move(pending), std::move(remaining)};
		}

		Status<ReadError> validate(const Update& update)
		{
			if (update.free_of_self_references)
			{
				return Ok{};
			}
			for (const auto& [client, queue] : update.blocks)
			{
				for (const UpdateBlock& block : queue)
				{
					if (block.kind == UpdateBlock::Kind::Item && block.item->refers_to_itself())
					{
						return fail(ReadError::custom("an item refers to itself"));
					}
				}
			}
			return Ok{};
		}
	}

	std::optional<DeleteSet> WriteTransaction::apply_delete_set(const DeleteSet& set)
	{
		Store& s = store();
		DeleteSet unapplied;
		auto keep = [&](ClientId client, uint32_t start, uint32_t end) {
			if (start >= end)
			{
				return;
			}
			if (IdRange* found = unapplied.find(client))
			{
				found->push(start, end);
			}
			else
			{
				unapplied.insert_range(client, IdRange::single(start, end));
			}
		};
		auto copy_movers = [&](Item* from, Item* to) {
			if (from->moved_by && !previous_movers.empty())
			{
				auto entry = previous_movers.find(from);
				if (entry != previous_movers.end())
				{
					previous_movers[to] = entry->second;
				}
			}
		};
		auto copy_links = [&](Item* from, Item* to) {
			if (from->is_linked())
			{
				auto found = s.item_links.find(from);
				if (found != s.item_links.end())
				{
					std::unordered_set<Branch*> links = found->second;
					s.item_links[to].insert(links.begin(), links.end());
				}
			}
		};
		for (const auto& [client, ranges] : set.entries())
		{
			ClientBlockList* list = s.blocks.client_list(client);
			if (!list || list->empty())
			{
				// Nothing of this client yet: the deletions wait for its blocks.
				for (const ClockRange& r : ranges.items())
				{
					keep(client, r.start, r.end);
				}
				continue;
			}
			const uint32_t state = list->next_clock();
			for (const ClockRange& r : ranges.items())
			{
				uint32_t end = r.end;
				if (r.start >= state)
				{
					keep(client, r.start, end);
					continue;
				}
				if (end > state)
				{
					keep(client, state, end);
					end = state;
				}
				std::optional<size_t> found = list->search_clock_index(r.start);
				if (!found)
				{
					continue;
				}
				size_t index = *found;
				Item* first = (*list)[index].item;
				if (first && !first->is_deleted() && first->id.clock < r.start)
				{
					if (Item* right = store::split_item_in_list(s, *first, r.start - first->id.clock))
					{
						copy_movers(first, right);
						copy_links(first, right);
						merge_candidates.push_back(right->id);
						++index;
					}
				}
				while (index < list->size())
				{
					Item* item = (*list)[index].item;
					if (!item)
					{
						++index;
						continue;
					}
					if (item->id.clock >= end)
					{
						break;
					}
					if (item->is_deleted())
					{
						++index;
						continue;
					}
					if (item->end_clock() > end)
					{
						if (Item* right = store::split_item_in_list(s, *item, end - item->id.clock))
						{
							copy_movers(item, right);
							copy_links(item, right);
							merge_candidates.push_back(right->id);
						}
					}
					mark_item_deleted(item);
					++index;
				}
			}
		}
		if (unapplied.is_empty())
		{
			return std::nullopt;
		}
		return unapplied;
	}

	namespace
	{
		// Whether any range of a squashed delete set reaches a clock the store holds.
		bool can_apply_any(const Store& s, const DeleteSet& deletions)
		{
			for (const auto& [client, ranges] : deletions.entries())
			{
				const ClientBlockList* list = s.blocks.client_list(client);
				if (list && !list->empty() && !ranges.items().empty() && ranges.items().front().start < list->next_clock())
				{
					return true;
				}
			}
			return false;
		}

		// When the blocks of one client wait alone, integrating all of them integrates the run at the
		// front of its list that the store reaches and keeps the rest as it stands: the run is taken
		// out and what waits is told what it waits for now. Returns nothing when the list starts
		// with a block the store holds in part, which only integrating all of them handles.
		std::optional<Update> take_reachable_run(const Store& s, PendingUpdate& waiting)
		{
			ClientId client = 0;
			const BlockQueue* list = waiting.sole_client_list(client);
			if (!list)
			{
				return std::nullopt;
			}
			StateVector local = s.blocks.state_vector_of();
			uint32_t clock = local.get(client);
			size_t reached = 0;
			StateVector missing;
			for (const UpdateBlock& block : *list)
			{
				if (block.is_skip() || block.end() <= clock)
				{
					++reached;
					continue;
				}
				if (block.id.clock < clock)
				{
					return std::nullopt;
				}
				if (block.id.clock > clock)
				{
					missing.set_min(client, block.id.clock - 1);
					break;
				}
				if (std::optional<Id> dependency = missing_dependency(block, local))
				{
					missing.set_min(dependency->client, local.get(dependency->client));
					break;
				}
				clock = block.end();
				local.set(client, clock);
				++reached;
			}
			waiting.missing = std::move(missing);
			return waiting.take_front(client, reached);
		}

		void apply_update_unchecked(WriteTransaction& txn, Update update)
		{
			Store& s = txn.store();
			auto [pending, remaining] = update::integrate(std::move(update), txn);
			bool retry = false;
			if (s.pending_blocks)
			{
				std::unique_ptr<PendingUpdate> stored = std::move(s.pending_blocks);
				for (const auto& [client, clock] : stored->missing.entries())
				{
					if (clock < s.blocks.client_next_clock(client))
					{
						retry = true;
						break;
					}
				}
				// Blocks that wait behind another can be reached by this update's own blocks of their
				// client: a copy opened from the document's encoding would integrate them, so they
				// are retried here too.
				for (const TouchedClient& touched : s.blocks.touched_clients())
				{
					if (retry)
					{
						break;
					}
					retry = stored->waits_below(touched.client, s.blocks.client_next_clock(touched.client));
				}
				if (pending)
				{
					for (const auto& [client, clock] : pending->missing.entries())
					{
						stored->missing.set_min(client, clock);
					}
					stored->absorb(pending->take_merged());
				}
				s.pending_blocks = std::move(stored);
			}
			else if (pending)
			{
				s.pending_blocks = std::make_unique<PendingUpdate>(std::move(*pending));
			}
			if (s.pending_deletions && s.pending_deletions_squashed && !can_apply_any(s, *s.pending_deletions))
			{
				// Re-applying would only hand back the same ranges: the new ones join them.
				if (remaining)
				{
					s.pending_deletions->add_squashed(remaining->delete_set);
				}
			}
			else if (s.pending_deletions)
			{
				DeleteSet stored = std::move(*s.pending_deletions);
				s.pending_deletions.reset();
				std::optional<DeleteSet> still = txn.apply_delete_set(stored);
				s.pending_deletions_squashed = false;
				if (remaining && still)
				{
					remaining->delete_set.merge(*still);
					s.pending_deletions = std::move(remaining->delete_set);
					s.pending_deletions_squashed = true;
				}
				else if (remaining)
				{
					s.pending_deletions = std::move(remaining->delete_set);
				}
				else if (still)
				{
					s.pending_deletions = std::move(*still);
				}
			}
			else if (remaining)
			{
				s.pending_deletions = std::move(remaining->delete_set);
				s.pending_deletions_squashed = false;
			}
			if (s.pending_deletions && !s.pending_deletions_squashed)
			{
				s.pending_deletions_squashed = s.pending_deletions->is_squashed();
			}
			if (retry)
			{
				std::unique_ptr<PendingUpdate> stored = std::move(s.pending_blocks);
				if (stored)
				{
					Update deletions_only;
					if (s.pending_deletions)
					{
						deletions_only.delete_set = std::move(*s.pending_deletions);
						s.pending_deletions.reset();
					}
					if (std::optional<Update> run = take_reachable_run(s, *stored))
					{
						if (!stored->empty())
						{
							s.pending_blocks = std::move(stored);
						}
						apply_update_unchecked(txn, std::move(*run));
					}
					else
					{
						apply_update_unchecked(txn, stored->take_merged());
					}
					apply_update_unchecked(txn, std::move(deletions_only));
				}
			}
		}
	}

	Status<ReadError> WriteTransaction::apply_update(Update update)
	{
		Status<ReadError> valid = update::validate(update);
		if (!valid)
		{
			return valid;
		}
		// What decoding noted has served; blocks that wait do not keep it.
		update.free_of_self_references = false;
		apply_update_unchecked(*this, std::move(update));
		return Ok{};
	}
}
