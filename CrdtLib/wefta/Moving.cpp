#include "CrdtLib/wefta/Moving.h"

#include "CrdtLib/wefta/BlockIterator.h"
#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Transaction.h"

#include <algorithm>
#include <unordered_map>

namespace wefta
{
	namespace
	{
		Move* move_of(Item* item)
		{
			return item && item->content.is(ContentKind::Move) ? &item->content.move_content() : nullptr;
		}

		bool id_lower(Id a, Id b)
		{
			return a.client < b.client || (a.client == b.client && a.clock < b.clock);
		}

		// One end of a range, found in the store without splitting.
		Item* resolve_end(const Store& store, const StickyIndex& position)
		{
			if (!position.scope.is_relative())
			{
				return nullptr;
			}
			Item* item = store.blocks.find_item(position.scope.id);
			if (!item)
			{
				return nullptr;
			}
			return position.assoc == Assoc::After ? item : item->right;
		}

		// One end of a range, cut so that the position falls on an item border.
		Item* resolve_end_splitting(Store& store, const StickyIndex& position)
		{
			if (!position.scope.is_relative())
			{
				return nullptr;
			}
			if (position.assoc == Assoc::After)
			{
				std::optional<BlockSlice> slice = store.blocks.item_slice_from(position.scope.id);
				return slice ? store::split_to_whole_item(store, *slice) : nullptr;
			}
			std::optional<BlockSlice> slice = store.blocks.item_slice_to(position.scope.id);
			if (!slice)
			{
				return nullptr;
			}
			Item* item = store::split_to_whole_item(store, *slice);
			return item ? item->right : nullptr;
		}

		// Whether walking right from `from` meets `to`.
		bool reaches(const Item* from, const Item* to)
		{
			for (const Item* c = from; c; c = c->right)
			{
				if (c == to)
				{
					return true;
				}
			}
			return false;
		}

		bool added_in(const WriteTransaction& txn, const Item* item)
		{
			return item->id.clock >= txn.start_clock(item->id.client);
		}

		// The moves claimed from `claimed` on, through the ranges of those claimed in turn, that lead
		// back to the move that just claimed it: `move_item` and the moves of that loop; none when
		// there is no loop. A move in its own range, or a loop that does not lead back to it, gives
		// it alone.
		std::vector<Item*> moves_in_loop(const Store& store, Item* move_item, Item* claimed)
		{
			if (claimed == move_item)
			{
				return {move_item};
			}
			std::unordered_map<Item*, Item*> claimed_by{{claimed, move_item}};
			std::unordered_set<Item*> visited{move_item};
			std::vector<Item*> pending{claimed};
			while (!pending.empty())
			{
				Item* x = pending.back();
				pending.pop_back();
				if (!visited.insert(x).second)
				{
					continue;
				}
				auto [start, end] = moving::resolve_range_ends(store, *move_of(x));
				for (Item* c = start; c && !(end && c->id == end->id); c = c->right)
				{
					if (c->is_deleted() || c->moved_by != x || !c->content.is(ContentKind::Move))
					{
						continue;
					}
					if (c == move_item)
					{
						std::vector<Item*> loop{move_item};
						for (Item* m = x; m != move_item; m = claimed_by.at(m))
						{
							loop.push_back(m);
						}
						return loop;
					}
					if (visited.count(c) != 0)
					{
						return {move_item};
					}
					claimed_by.emplace(c, x);
					pending.push_back(c);
				}
			}
			return {};
		}

		// The move of a loop that gives way: the newest, by the highest id, so that every replica
		// removes the same one whichever of them arrived last.
		Item* newest_of(const std::vector<Item*>& moves)
		{
			return *std::max_element(moves.begin(), moves.end(), [](const Item* a, const Item* b) { return id_lower(a->id, b->id); });
		}
	}

	namespace moving
	{
		std::pair<Item*, Item*> resolve_range_ends(const Store& store, const Move& move)
		{
			return {resolve_end(store, move.start), resolve_end(store, move.end)};
		}

		Item* winning_move_over(const Store& store, const Item* item)
		{
			const Branch* parent = item->parent.branch();
			if (!parent)
			{
				return nullptr;
			}
			Item* winner = nullptr;
			for (Item* m = parent->start; m; m = m->right)
			{
				const Move* move = move_of(m);
				if (!move || m->is_deleted() || m == item || move->is_collapsed())
				{
					continue;
				}
				if (winner)
				{
					const Move& best = winner->content.move_content();
					if (move->priority < best.priority || (move->priority == best.priority && id_lower(m->id, winner->id)))
					{
						continue;
					}
				}
				// Held when the walk from the start meets the item before the range ends; a range
				// whose end lies before its start holds nothing.
				auto [start, end] = resolve_range_ends(store, *move);
				bool holds = false;
				const Item* c = start;
				for (; c && c != end; c = c->right)
				{
					if (c == item)
					{
						holds = true;
						break;
					}
				}
				if (holds && (!end || reaches(c, end)))
				{
					winner = m;
				}
			}
			return winner;
		}

		bool find_move_loop(const Store& store, Item* move_item, std::unordered_set<Item*>& visited)
		{
			std::vector<Item*> pending{move_item};
			while (!pending.empty())
			{
				Item* x = pending.back();
				pending.pop_back();
				if (!visited.insert(x).second)
				{
					return true;
				}
				Move* move = move_of(x);
				if (!move)
				{
					continue;
				}
				auto [start, end] = resolve_range_ends(store, *move);
				for (Item* c = start; c && !(end && c->id == end->id); c = c->right)
				{
					if (!c->is_deleted() && c->moved_by == x && c->content.is(ContentKind::Move))
					{
						pending.push_back(c);
					}
				}
			}
			return false;
		}

		void integrate_move(WriteTransaction& txn, Item* move_item)
		{
			Store& store = txn.store();
			Move& move = move_item->content.move_content();
			Item* start = resolve_end_splitting(store, move.start);
			Item* end = resolve_end_splitting(store, move.end);
			const bool adapt = move.priority < 0;
			if (end && !reaches(start, end))
			{
				// An end before the start (only a faulty peer writes one) moves nothing.
				start = end;
			}
			int32_t highest = 0;
			// One-element moves taken over and moves of loops that give way are deleted only once the
			// walk is done and this move holds its priority: deleting one re-applies the moves it
			// overrode, which would otherwise take back what this move already holds.
			std::vector<Item*> taken_over;
			std::vector<Item*> gave_way;
			for (Item* c = start; c && c != end; c = c->right)
			{
				Item* owner = c->moved_by;
				Move* owner_move = move_of(owner);
				const int32_t p = owner_move ? owner_move->priority : -1;
				const bool takes = adapt || p < move.priority || (owner && p == move.priority && id_lower(owner->id, move_item->id));
				if (takes)
				{
					if (owner)
					{
						// A local move cleans up the one-element move it takes over. A received one
						// leaves it standing, as it stands when the received move comes first and
						// loses: which of two moves arrives first must not decide what the document
						// holds, and a reopened document sees them in another order.
						if (adapt && owner_move && owner_move->is_collapsed())
						{
							taken_over.push_back(owner);
						}
						move.add_override(owner->id);
					}
					// Held by one move now, the item may join its left neighbour in the range.
					if (c != start)
					{
						txn.merge_candidates.push_back(c->id);
					}
					highest = std::max(highest, p);
					if (owner && txn.previous_movers.find(c) == txn.previous_movers.end() && added_in(txn, owner))
					{
						txn.previous_movers.emplace(c, owner);
					}
					c->moved_by = move_item;
					if (!c->is_deleted() && c->content.is(ContentKind::Move))
					{
						std::vector<Item*> loop = moves_in_loop(store, move_item, c);
						if (!loop.empty())
						{
							Item* newest = newest_of(loop);
							if (newest == move_item)
							{
								txn.mark_item_deleted(move_item);
								break;
							}
							gave_way.push_back(newest);
						}
					}
				}
				else if (owner_move && owner != move_item)
				{
					owner_move->add_override(move_item->id);
				}
			}
			if (adapt && !move_item->is_deleted())
			{
				move.priority = highest + 1;
			}
			for (Item* owner : taken_over)
			{
				txn.mark_item_deleted(owner);
			}
			for (Item* loser : gave_way)
			{
				txn.mark_item_deleted(loser);
			}
			// What the moves that gave way held goes back to the moves they overrode. This move may
			// be one of those while it is not stored yet (it is being integrated), where the
			// re-applying cannot find it: it walks again, as it would be re-applied had it come first.
			if (!gave_way.empty() && !move_item->is_deleted())
			{
				integrate_move(txn, move_item);
			}
		}

		void delete_move(WriteTransaction& txn, Item* move_item)
		{
			Store& store = txn.store();
			Move& move = move_item->content.move_content();
			auto [start, end] = resolve_range_ends(store, move);
			for (Item* c = start; c && !(end && c->id == end->id); c = c->right)
			{
				if (c->moved_by != move_item)
				{
					continue;
				}
				auto entry = txn.previous_movers.find(c);
				if (entry != txn.previous_movers.end())
				{
					if (added_in(txn, move_item) && entry->second == move_item)
					{
						txn.previous_movers.erase(entry);
					}
				}
				else
				{
					txn.previous_movers.emplace(c, move_item);
				}
				c->moved_by = nullptr;
				// Freed from the move, the item may join its neighbours.
				txn.merge_candidates.push_back(c->id);
			}
			// Items whose range ends moved since they were claimed may still name the move; a
			// deleted move can be collected and joined away, so none may keep pointing at it.
			if (Branch* parent = move_item->parent.branch())
			{
				for (Item* c = parent->start; c; c = c->right)
				{
					if (c->moved_by == move_item)
					{
						c->moved_by = nullptr;
						txn.merge_candidates.push_back(c->id);
					}
				}
			}
			// Re-apply what this move overrode; overrides of deleted moves are followed in turn.
			std::vector<Id> pending(move.overrides.rbegin(), move.overrides.rend());
			std::unordered_set<Id, IdHash> seen;
			while (!pending.empty())
			{
				const Id id = pending.back();
				pending.pop_back();
				if (!seen.insert(id).second)
				{
					continue;
				}
				Item* overridden = store.blocks.find_item(id);
				Move* other = overridden && overridden->id == id ? move_of(overridden) : nullptr;
				if (!other)
				{
					continue;
				}
				if (overridden->is_deleted())
				{
					pending.insert(pending.end(), other->overrides.rbegin(), other->overrides.rend());
				}
				else
				{
					integrate_move(txn, overridden);
				}
			}
		}

		std::optional<StickyIndex> sticky_index_at(const Transaction& txn, Branch* branch, uint32_t index, Assoc assoc)
		{
			if (assoc == Assoc::Before)
			{
				if (index == 0)
				{
					return StickyIndex{branch::sticky_scope(*branch), Assoc::Before};
				}
				--index;
			}
			BlockIterator it(branch);
			if (!it.try_forward(txn, index))
			{
				return std::nullopt;
			}
			const bool at_end = it.finished() || it.index == branch->content_len;
			if (!at_end)
			{
				if (!it.next_item)
				{
					return StickyIndex{branch::sticky_scope(*branch), assoc};
				}
				return StickyIndex{IndexScope::relative({it.next_item->id.client, it.next_item->id.clock + it.offset}), assoc};
			}
			if (assoc == Assoc::Before)
			{
				if (!it.next_item)
				{
					return StickyIndex{branch::sticky_scope(*branch), Assoc::Before};
				}
				return StickyIndex{IndexScope::relative(it.next_item->last_id()), Assoc::Before};
			}
			return std::nullopt;
		}
	}

	namespace branch
	{
		IndexScope sticky_scope(const Branch& b)
		{
			if (b.item)
			{
				return IndexScope::nested(b.item->id);
			}
			if (!b.name.is_null())
			{
				return IndexScope::root(b.name);
			}
			defect("Defect: a branch has neither an item nor a name");
		}
	}
}
