// The commit of a write transaction, in its fixed order: squash the deletions, deliver the events,
// run the after-transaction observers, collect garbage, merge blocks, publish the update and settle
// the sub-documents.
#include "CrdtLib/wefta/AddressSanitizer.h"
#include "CrdtLib/wefta/BranchObservers.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/EventHandlers.h"
#include "CrdtLib/wefta/Gc.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Transaction.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <unordered_set>

namespace wefta
{
	namespace
	{
		bool has_deep_observers(const Branch* branch)
		{
			return branch->observers && branch->observers->deep && branch->observers->deep->has_subscribers();
		}

		// Builds the event of a changed shared type and calls its shallow observers (`branch::trigger`).
		std::unique_ptr<Event> trigger(WriteTransaction& txn, Branch* branch, ChangedKeys keys)
		{
			auto event = std::make_unique<Event>();
			switch (branch->type_ref.tag)
			{
			case TypeTag::Text:
				event->kind = EventKind::Text;
				break;
			case TypeTag::Array:
				event->kind = EventKind::Array;
				break;
			case TypeTag::Map:
				event->kind = EventKind::Map;
				break;
			case TypeTag::XmlElement:
			case TypeTag::XmlFragment:
				event->kind = EventKind::Xml;
				event->is_element = branch->type_ref.tag == TypeTag::XmlElement;
				event->children_changed = keys.sequence;
				break;
			case TypeTag::XmlText:
				event->kind = EventKind::XmlText;
				break;
			case TypeTag::WeakLink:
				event->kind = EventKind::Weak;
				break;
			default:
				return nullptr;
			}
			event->target = branch;
			event->current_target = branch;
			event->changed = std::move(keys);
			if (branch->observers && branch->observers->shallow)
			{
				branch->observers->shallow->trigger(txn, *event);
			}
			return event;
		}

		// Records the event for every branch with deep observers between the branch and its root,
		// following weak links once per event (`transaction::route_event_to_ancestors`).
		void route_event_to_ancestors(WriteTransaction& txn, Branch* branch, std::unordered_map<Branch*, std::vector<size_t>>& deep_targets, size_t event_index, std::unordered_set<Branch*>& visited)
		{
			Store& store = txn.store();
			Branch* current = branch;
			while (current)
			{
				txn.visited_parents.push_back(current);
				if (has_deep_observers(current))
				{
					deep_targets[current].push_back(event_index);
				}
				Item* item = current->item;
				if (!item)
				{
					return;
				}
				if (item->is_linked())
				{
					auto links = store.item_links.find(item);
					if (links != store.item_links.end())
					{
						for (Branch* link : links->second)
						{
							if (visited.insert(link).second)
							{
								route_event_to_ancestors(txn, link, deep_targets, event_index, visited);
							}
						}
					}
				}
				current = item->parent.branch();
			}
		}

		// Whether an event of the branch would reach any observer: its own shallow ones, or the deep
		// ones of it or an ancestor (weak links are followed by the routing, so a quoted item counts).
		bool is_observed(const Branch* branch)
		{
			if (branch->observers && branch->observers->shallow && branch->observers->shallow->has_subscribers())
			{
				return true;
			}
			for (const Branch* current = branch; current; current = current->item ? current->item->parent.branch() : nullptr)
			{
				if (has_deep_observers(current) || (current->item && current->item->is_linked()))
				{
					return true;
				}
			}
			return false;
		}

		// Steps from the observing branch to the target.
		size_t path_length(const Branch* observed, const Branch* target)
		{
			size_t length = 0;
			for (const Branch* child = target; child && child != observed && child->item; child = child->item->parent.branch())
			{
				++length;
			}
			return length;
		}
	}

	void WriteTransaction::run_commit()
	{
		Store& s = store();
		retry_pending_reached_by_own_writes();
		deletions.squash_all();
		for (TouchedClient& touched : s.blocks.touched_clients())
		{
			touched.after = touched.list->next_clock();
			touched.settled = true;
		}
		if (!changed_types.empty())
		{
			deliver_events();
		}
		if (s.event_handlers && s.event_handlers->after_transaction)
		{
			std::shared_ptr<Observer<WriteTransaction&>> list = s.event_handlers->after_transaction;
			list->trigger(*this);
		}
		// Collection and compaction visit only the deleted ranges: nothing to do without any.
		if (deletions.has_clients())
		{
			// Collection may retire shared types, whose memory a new one could take.
			last_new_branch = nullptr;
			if (!s.options.skip_gc)
			{
				gc::collect_deleted(*this);
			}
			s.blocks.compact_blocks(deletions);
		}
		merge_blocks();
		if (EventHandlers* handlers = s.event_handlers.get())
		{
			if (handlers->transaction_cleanup && handlers->transaction_cleanup->has_subscribers())
			{
				TransactionCleanupEvent event{start_state(), end_state(), deletions};
				handlers->transaction_cleanup->trigger(*this, event);
			}
			const bool changed = !deletions.is_empty() || has_new_blocks();
			if (changed && handlers->update_v1 && handlers->update_v1->has_subscribers())
			{
				const std::vector<uint8_t> update = encode_changes_v1();
				handlers->update_v1->trigger(*this, update);
			}
			if (changed && handlers->update_v2 && handlers->update_v2->has_subscribers())
			{
				const std::vector<uint8_t> update = encode_changes_v2();
				handlers->update_v2->trigger(*this, update);
			}
		}
		if (subdoc_changes)
		{
			settle_subdocs();
		}
	}

	void WriteTransaction::deliver_events()
	{
		bool any_observed = false;
		for (auto& [branch, keys] : changed_types)
		{
			if (is_observed(branch))
			{
				any_observed = true;
				break;
			}
		}
		if (!any_observed)
		{
			changed_types.clear();
			return;
		}
		std::vector<std::unique_ptr<Event>> events;
		std::unordered_map<Branch*, std::vector<size_t>> deep_targets;
		ChangedTypes changes = std::move(changed_types);
		changed_types.clear();
		for (auto& [branch, keys] : changes)
		{
			if (!is_observed(branch))
			{
				continue;
			}
			std::unique_ptr<Event> event = trigger(*this, branch, std::move(keys));
			if (!event)
			{
				continue;
			}
			events.push_back(std::move(event));
			std::unordered_set<Branch*> visited;
			route_event_to_ancestors(*this, branch, deep_targets, events.size() - 1, visited);
		}
		for (auto& [branch, indices] : deep_targets)
		{
			std::vector<Event*> list;
			list.reserve(indices.size());
			for (size_t index : indices)
			{
				events[index]->current_target = branch;
				list.push_back(events[index].get());
			}
			if (list.size() > 1)
			{
				std::vector<std::pair<size_t, Event*>> keyed;
				keyed.reserve(list.size());
				for (Event* event : list)
				{
					keyed.emplace_back(path_length(branch, event->target), event);
				}
				std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
				for (size_t i = 0; i < keyed.size(); ++i)
				{
					list[i] = keyed[i].second;
				}
			}
			std::shared_ptr<Observer<WriteTransaction&, const std::vector<Event*>&>> deep = branch->observers->deep;
			deep->trigger(*this, list);
		}
	}

	void WriteTransaction::merge_blocks()
	{
		BlockStore& blocks = store().blocks;
		// Collection and compaction change blocks in place; without them, the new neighbours that may
		// join are the candidates noted as blocks were appended, and the split points.
		const bool walk = deletions.has_clients();
		std::vector<Id> noted;
		if (!walk)
		{
			noted.assign(blocks.join_candidates().begin(), blocks.join_candidates().end());
			noted.insert(noted.end(), blocks.split_points().begin(), blocks.split_points().end());
			std::sort(noted.begin(), noted.end(), [](const Id& a, const Id& b) { return a.client != b.client ? a.client < b.client : a.clock < b.clock; });
		}
		for (const TouchedClient& touched : blocks.touched_clients())
		{
			const uint32_t before = touched.before;
			if (!touched.settled || touched.after == before)
			{
				continue;
			}
			ClientBlockList* list = touched.list;
			std::optional<size_t> first = list->search_clock_index(before);
			if (!first)
			{
				defect("Defect: a changed client has no block at its start clock");
			}
			// Where the client's first new clocks went onto the end of an older item, that item is as
			// joined as it was: the walk starts after it.
			const bool grew_in_place = touched.extended && (*list)[*first].start < before;
			const size_t lowest = grew_in_place ? *first + 1 : std::max<size_t>(*first, 1);
			if (lowest >= list->size())
			{
				continue;
			}
			// Whether a block may join its left neighbour depends on neither one's length, so joins
			// made right to left leave the question as it was: the neighbours that may join are found
			// front to back, then joined from the back.
			auto walk_all = [&] {
				boost::container::small_vector<size_t, 16> found;
				auto at = list->at(lowest - 1);
				const Block* left = &*at;
				for (size_t i = lowest; i < list->size(); ++i)
				{
					++at;
					const Block* right = &*at;
					if (BlockStore::may_join(*left, *right))
					{
						found.push_back(i);
					}
					left = right;
				}
				return found;
			};
			boost::container::small_vector<size_t, 16> joinable;
			if (walk)
			{
				joinable = walk_all();
			}
			else
			{
				const ClientId client = touched.client;
				auto from = std::lower_bound(noted.begin(), noted.end(), client, [](const Id& id, ClientId c) { return id.client < c; });
				for (; from != noted.end() && from->client == client; ++from)
				{
					std::optional<size_t> index = list->search_clock_index(from->clock);
					if (index && *index >= lowest && (*list)[*index].start == from->clock && BlockStore::may_join((*list)[*index - 1], (*list)[*index])
						&& (joinable.empty() || joinable.back() != *index))
					{
						joinable.push_back(*index);
					}
				}
#if WEFTA_ADDRESS_SANITIZER
				// Checked where the tests run: the noted neighbours are exactly those a walk finds.
				if (joinable != walk_all())
				{
					defect("Defect: the noted join candidates differ from the blocks that may join");
				}
#endif
			}
			for (auto i = joinable.rbegin(); i != joinable.rend(); ++i)
			{
				BlockStore::squash_left(*list, *i);
			}
		}
		// A candidate may now join either neighbour: the right one first, so that the index still
		// names the candidate when it joins its left one.
		auto squash_around = [&blocks](const Id& id) {
			ClientBlockList* list = blocks.client_list(id.client);
			if (!list)
			{
				return;
			}
			std::optional<size_t> index = list->search_clock_index(id.clock);
			if (!index)
			{
				return;
			}
			if (*index + 1 < list->size())
			{
				BlockStore::squash_left(*list, *index + 1);
			}
			if (*index > 0)
			{
				BlockStore::squash_left(*list, *index);
			}
		};
		for (const Id& id : merge_candidates)
		{
			squash_around(id);
		}
		for (const Id& id : blocks.split_points())
		{
			squash_around(id);
		}
	}

	void WriteTransaction::settle_subdocs()
	{
		std::unique_ptr<SubdocChanges> changes = std::move(subdoc_changes);
		if (!changes)
		{
			return;
		}
		Store& s = store();
		for (auto& [key, sub] : changes->added)
		{
			DocState& state = sub.shared();
			uint64_t expected = 0;
			if (!state.borrow.compare_exchange_strong(expected, 1ull << 63))
			{
				defect("there's another active transaction at the moment");
			}
			{
				WriteTransaction sub_txn(sub, std::nullopt);
				sub_txn.store().options.client_id = s.options.client_id;
				if (!sub_txn.store().options.collection_id)
				{
					sub_txn.store().options.collection_id = s.options.collection_id;
				}
				s.subdocs[key] = sub;
			}
		}
		for (auto& [key, sub] : changes->removed)
		{
			s.subdocs.erase(key);
		}
		if (s.event_handlers && s.event_handlers->subdocs && s.event_handlers->subdocs->has_subscribers())
		{
			SubdocsEvent event;
			for (auto& [key, sub] : changes->added)
			{
				event.added.push_back(sub);
			}
			for (auto& [key, sub] : changes->removed)
			{
				event.removed.push_back(sub);
			}
			for (auto& [key, sub] : changes->loaded)
			{
				event.loaded.push_back(sub);
			}
			s.event_handlers->subdocs->trigger(*this, event);
		}
		for (auto& [key, sub] : changes->removed)
		{
			doc::destroy(sub, *this);
		}
	}
}
