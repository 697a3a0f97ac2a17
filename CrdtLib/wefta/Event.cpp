/*
 * Works out what a transaction did to the keys of a map, and where a changed type sits below an
 * observed one. Both results come from the item links: an entry's older values are reached through
 * left, and a type's place through its item's parent. Key changes need the transaction's start
 * clocks and deletions to tell old items from new.
 */
#include "CrdtLib/wefta/Event.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Transaction.h"

#include <algorithm>

namespace wefta
{
	namespace
	{
		Value last_value(const Item* item)
		{
			std::optional<Value> value = block::content_last_value(item->content);
			return value ? std::move(*value) : Value(Any::undefined());
		}
	}

	const KeyChanges& Event::keys(const WriteTransaction& txn)
	{
		// The first result is kept, so a later call returns it even if more has changed since.
		if (key_changes)
		{
			return *key_changes;
		}
		key_changes.emplace();
		// An item is older than the transaction if its clock is below its client's clock at the
		// start.
		auto existed = [&](const Item* item) {
			return item->id.clock < txn.start_clock(item->id.client);
		};
		auto deleted_here = [&](const Item* item) { return txn.deletions.contains(item->id); };
		for (const SharedString& key : changed.keys)
		{
			const Item* head = target->entry(key.view());
			if (!head)
			{
				continue;
			}
			if (existed(head))
			{
				if (deleted_here(head))
				{
					key_changes->emplace(key, KeyChange{KeyChange::Kind::Removed, last_value(head), Value()});
				}
				continue;
			}
			const Item* previous = head->left;
			// Skips values written and replaced within this transaction. With a start clock of 10
			// and one client's items at clocks 12, 11 and 4, the head is 12 and previous is 4; if
			// 4 was deleted here, the change is Updated from 4 to 12.
			while (previous && !existed(previous))
			{
				previous = previous->left;
			}
			const bool previous_deleted = previous && deleted_here(previous);
			if (deleted_here(head))
			{
				if (previous_deleted)
				{
					key_changes->emplace(key, KeyChange{KeyChange::Kind::Removed, last_value(previous), Value()});
				}
				// A value both written and deleted here, with no older value deleted here, leaves
				// no change to report.
				continue;
			}
			if (previous_deleted)
			{
				key_changes->emplace(key, KeyChange{KeyChange::Kind::Updated, last_value(previous), last_value(head)});
			}
			else
			{
				key_changes->emplace(key, KeyChange{KeyChange::Kind::Inserted, Value(), last_value(head)});
			}
		}
		return *key_changes;
	}

	Path Event::path() const
	{
		return branch::path(current_target, target);
	}

	namespace branch
	{
		Path path(const Branch* observed, const Branch* target)
		{
			Path reversed;
			const Branch* child = target;
			while (child && child != observed && child->item)
			{
				const Item* item = child->item;
				const Branch* parent = item->parent.branch();
				if (!parent)
				{
					defect("Defect: an integrated item's parent is not a shared type");
				}
				if (!item->parent_key.is_null())
				{
					reversed.push_back(PathSegment::key(item->parent_key));
				}
				else
				{
					// The index counts visible elements, not items: live countable siblings of
					// length 3 and 1 around a deleted one of length 2 give 4.
					uint32_t index = 0;
					for (const Item* sibling = parent->start; sibling && sibling != item; sibling = sibling->right)
					{
						if (!sibling->is_deleted() && sibling->is_countable())
						{
							index += sibling->length;
						}
					}
					reversed.push_back(PathSegment::index(index));
				}
				child = parent;
			}
			// Steps were gathered from the target upwards, but a path reads from the top down.
			std::reverse(reversed.begin(), reversed.end());
			return reversed;
		}
	}
}
