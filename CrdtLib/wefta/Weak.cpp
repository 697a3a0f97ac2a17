/*
 * Keeps the two-way record between a weak link and the items it quotes: the link's source
 * remembers the first quoted item, while quoted items carry ItemLinked and an entry in
 * store.item_links. materialize sets this up, join_links extends it to an item inserted beside
 * quoted ones, and unlink_all takes it down. quoted_string only reads, walking right from
 * first_item, so it depends on the others keeping that pointer current.
 */
#include "CrdtLib/wefta/Weak.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Iter.h"
#include "CrdtLib/wefta/LinkSource.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Transaction.h"

namespace wefta::weak
{
	namespace
	{
		// Flag and map entry are set together, because unlink_all checks the flag before it asks
		// for a link to be removed.
		void link_item(Store& store, Item* item, Branch* link)
		{
			item->set_flag(ItemLinked, true);
			store.item_links[item].insert(link);
		}
	}

	// Finds the quoted start item, then links either the newest item of a keyed entry or the live
	// pieces of a range. When the start item cannot be found, it returns with nothing marked.
	void materialize(LinkSource& source, WriteTransaction& txn, Branch* link)
	{
		Store& store = txn.store();
		Item* found = source.first_item.load();
		if (!found)
		{
			if (!source.quote_start.scope.is_relative())
			{
				return;
			}
			found = store.blocks.find_item(source.quote_start.scope.id);
			if (!found)
			{
				return;
			}
			source.first_item.store(found);
		}
		if (!found->parent_key.is_null())
		{
			Item* newest = found;
			// Items under a key form a chain in which the rightmost one is current, so the link
			// goes to that one even if the quote named an older item.
			while (newest->right)
			{
				newest = newest->right;
			}
			// A deleted entry is quoted by nothing, as deleting a quoted item unlinks it.
			if (newest->is_deleted())
			{
				source.first_item.store(source.is_single() ? nullptr : newest);
				return;
			}
			source.first_item.store(newest);
			link_item(store, newest, link);
			return;
		}
		Branch* parent = found->parent.branch();
		if (!parent)
		{
			return;
		}
		RangeSlices slices(source.quote_start, source.quote_end, parent->start);
		bool first = true;
		while (std::optional<ItemRangeSlice> slice = slices.next_slice(store))
		{
			// Deleted items are neither cut nor linked: deleting a quoted item unlinks it, and its
			// pieces join again, so a link that arrives after the deletion leaves the same blocks.
			if (slice->item->is_deleted())
			{
				continue;
			}
			// Links are held per item, so a quote that covers part of an item needs that part
			// split off; otherwise the flag would also cover unquoted elements.
			Item* whole = store::split_to_whole_item(store, {Block::of_item(slice->item), slice->first, slice->last});
			if (first)
			{
				source.first_item.store(whole);
				first = false;
			}
			link_item(store, whole, link);
		}
		// No live piece was found. A single quote then points at nothing, while a range keeps its
		// start item, from which quoted_string can still walk.
		if (first && source.is_single())
		{
			source.first_item.store(nullptr);
		}
	}

	// A link on both neighbours encloses the new item. A link on one side applies only if its
	// range is open towards the gap. The result is gathered in joined first, so item_links is not
	// changed while its sets are being read.
	void join_links(WriteTransaction& txn, Item* item)
	{
		Store& store = txn.store();
		Item* left = item->left;
		Item* right = item->right;
		const auto left_links = store.item_links.find(left);
		const auto right_links = store.item_links.find(right);
		const std::unordered_set<Branch*>* left_set = left_links != store.item_links.end() ? &left_links->second : nullptr;
		const std::unordered_set<Branch*>* right_set = right_links != store.item_links.end() ? &right_links->second : nullptr;
		std::unordered_set<Branch*> joined;
		if (left_set)
		{
			for (Branch* link : *left_set)
			{
				const bool spans = right_set && right_set->count(link);
				// Before means the range runs up to, but not including, the end item, so something
				// inserted after the last quoted item still lies inside.
				const bool open_end = link->type_ref.link && link->type_ref.link->quote_end.assoc == Assoc::Before;
				if (spans || open_end)
				{
					joined.insert(link);
				}
			}
		}
		if (right_set)
		{
			for (Branch* link : *right_set)
			{
				if (left_set && left_set->count(link))
				{
					continue;
				}
				LinkSource* source = link->type_ref.link.get();
				// The range starts just after the left neighbour's last element, so the new item
				// becomes its first and first_item must move to it.
				if (source && source->quote_start.assoc == Assoc::After && source->quote_start.scope.is_relative() && source->quote_start.scope.id == left->last_id())
				{
					joined.insert(link);
					source->first_item.store(item);
				}
			}
		}
		if (!joined.empty())
		{
			item->set_flag(ItemLinked, true);
			store.item_links[item].insert(joined.begin(), joined.end());
		}
	}

	void unlink_all(LinkSource& source, WriteTransaction& txn, Branch* link)
	{
		// Taking the pointer out in the same step makes a repeated call do nothing.
		Item* first = source.first_item.exchange(nullptr);
		if (!first)
		{
			return;
		}
		MoveWalk walk(first);
		while (Item* item = walk.next_item(txn.store()))
		{
			// The flag says that an item has some link, not necessarily this one.
			if (item->is_linked())
			{
				txn.remove_link(item, link);
			}
		}
	}

	std::string quoted_string(const Transaction& txn, const Branch& link)
	{
		(void)txn;
		if (link.type_ref.tag != TypeTag::WeakLink || !link.type_ref.link)
		{
			defect("Defect: called WeakRef-specific method over non-WeakRef shared type");
		}
		const LinkSource& source = *link.type_ref.link;
		if (!source.quote_end.scope.is_relative())
		{
			defect("Defect: weak link quotes a position that is not relative to an item");
		}
		const Id end = source.quote_end.scope.id;
		std::string out;
		// Texts are added whole, which relies on the range edges being item edges, as cut by
		// materialize. The end is tested on both sides of the append: with items A, B, C and the
		// end at C, Before gives AB and After gives ABC.
		for (Item* item = source.first_item.load(); item; item = item->right)
		{
			if (source.quote_end.assoc == Assoc::Before && item->id == end)
			{
				break;
			}
			if (!item->is_deleted() && item->content.is(ContentKind::String))
			{
				out += item->content.text();
			}
			if (source.quote_end.assoc == Assoc::After && item->last_id() == end)
			{
				break;
			}
		}
		return out;
	}
}
