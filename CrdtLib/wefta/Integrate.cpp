// Integration places an item among its concurrent siblings so that every replica that integrates
// the same items, in any causal order, ends with the same order.
#include "CrdtLib/wefta/Integrate.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Moving.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Transaction.h"
#include "CrdtLib/wefta/Weak.h"

#include <algorithm>
#include <unordered_set>

namespace wefta::block
{
	namespace
	{
		bool same_origin(bool a_has, Id a, bool b_has, Id b)
		{
			return a_has == b_has && (!a_has || a == b);
		}

		// The item that ends exactly at the id, split out of the item holding it; none for a run or
		// an unknown id.
		Item* item_ending_at(Store& store, Id id)
		{
			std::optional<BlockSlice> slice = store.blocks.item_slice_to(id);
			if (!slice)
			{
				return nullptr;
			}
			return store::split_to_whole_item(store, *slice);
		}

		// The item that starts exactly at the id, split out of the item holding it.
		Item* item_starting_at(Store& store, Id id)
		{
			std::optional<BlockSlice> slice = store.blocks.item_slice_from(id);
			if (!slice)
			{
				return nullptr;
			}
			return store::split_to_whole_item(store, *slice);
		}

		// The oldest item of a map key: its entry followed through left neighbours.
		Item* oldest_of_key(const Branch& parent, const SharedString& key)
		{
			Item* item = parent.entry(key.view());
			while (item && item->left)
			{
				item = item->left;
			}
			return item;
		}

		// A set of items by identity that stays a flat vector while small.
		class ItemSet
		{
		public:
			void insert(Item* item)
			{
				if (large.empty() && small.size() < 32)
				{
					small.push_back(item);
					return;
				}
				if (large.empty())
				{
					large.insert(small.begin(), small.end());
				}
				large.insert(item);
			}
			bool contains(Item* item) const
			{
				if (large.empty())
				{
					return std::find(small.begin(), small.end(), item) != small.end();
				}
				return large.count(item) != 0;
			}
			void clear()
			{
				small.clear();
				large.clear();
			}

		private:
			std::vector<Item*> small;
			std::unordered_set<Item*> large;
		};
	}

	void resolve_parent(Item* item, Store& store, ParentCache* cache)
	{
		if (item->has_left_origin)
		{
			item->left = item_ending_at(store, item->left_origin);
		}
		if (item->has_right_origin)
		{
			item->right = item_starting_at(store, item->right_origin);
		}
		if (const SharedString* name = item->parent.root_name())
		{
			item->parent = ParentRef(store::get_or_create_type(store, name->view(), TypeRef(TypeTag::Undefined)));
		}
		else if (const Id* parent_id = item->parent.item_id())
		{
			Item* holder;
			if (cache && cache->holder && cache->id == *parent_id)
			{
				holder = cache->holder;
			}
			else
			{
				holder = store.blocks.find_item(*parent_id);
				if (cache && holder && holder->content.is(ContentKind::Type))
				{
					*cache = {*parent_id, holder};
				}
			}
			if (holder && holder->content.is(ContentKind::Type))
			{
				item->parent = ParentRef(holder->content.branch());
			}
			else
			{
				// Deleted content, a collected run, an unknown id, and (from a faulty peer) any other
				// content all leave the parent unresolved: the item is stored as a collected run.
				item->parent = ParentRef();
			}
		}
		if (item->parent.is_unresolved())
		{
			if (item->left && !item->left->parent.is_unresolved())
			{
				item->parent = item->left->parent;
				item->parent_key = item->left->parent_key;
			}
			else if (item->right && !item->right->parent.is_unresolved())
			{
				item->parent = item->right->parent;
				item->parent_key = item->right->parent_key;
			}
		}
	}

	bool integrate_item(Item* item, WriteTransaction& txn, uint32_t offset)
	{
		Store& store = txn.store();
		if (offset > 0)
		{
			item->id.clock += offset;
			item->left = item_ending_at(store, {item->id.client, item->id.clock - 1});
			item->set_left_origin(item->left ? std::optional<Id>(item->left->last_id()) : std::nullopt);
			std::optional<ItemContent> rest = item->content.split(offset);
			if (rest)
			{
				item->content = std::move(*rest);
			}
			item->length -= offset;
		}

		Branch* parent = item->parent.branch();
		if (!parent)
		{
			if (const SharedString* name = item->parent.root_name())
			{
				parent = store::get_or_create_type(store, name->view(), TypeRef(TypeTag::Undefined));
				item->parent = ParentRef(parent);
			}
			else if (const Id* parent_id = item->parent.item_id())
			{
				Item* holder = store.blocks.find_item(*parent_id);
				if (holder && holder->content.is(ContentKind::Type))
				{
					parent = holder->content.branch();
					item->parent = ParentRef(parent);
				}
			}
		}
		if (!parent)
		{
			return true;
		}

		Item* left = item->left;
		Item* right = item->right;
		const bool needs_scan = (!left && (!right || right->left)) || (left && left->right != right);
		if (needs_scan)
		{
			Item* candidate;
			if (left)
			{
				candidate = left->right;
			}
			else if (!item->parent_key.is_null())
			{
				candidate = oldest_of_key(*parent, item->parent_key);
			}
			else
			{
				candidate = parent->start;
			}
			Item* new_left = left;
			ItemSet before_origin;
			ItemSet conflicting;
			for (Item* c = candidate; c && c != right; c = c->right)
			{
				before_origin.insert(c);
				conflicting.insert(c);
				if (same_origin(c->has_left_origin, c->left_origin, item->has_left_origin, item->left_origin))
				{
					if (c->id.client < item->id.client)
					{
						new_left = c;
						conflicting.clear();
					}
					else if (same_origin(c->has_right_origin, c->right_origin, item->has_right_origin, item->right_origin))
					{
						break;
					}
				}
				else
				{
					if (!c->has_left_origin)
					{
						break;
					}
					Item* origin_item = store.blocks.find_item(c->left_origin);
					if (!origin_item || !before_origin.contains(origin_item))
					{
						break;
					}
					if (!conflicting.contains(origin_item))
					{
						new_left = c;
						conflicting.clear();
					}
				}
			}
			left = new_left;
			item->left = left;
		}

		if (item->parent_key.is_null() && left)
		{
			if (!left->parent_key.is_null())
			{
				item->parent_key = left->parent_key;
			}
			else if (right)
			{
				item->parent_key = right->parent_key;
			}
		}

		if (left)
		{
			right = left->right;
			left->right = item;
		}
		else if (!item->parent_key.is_null())
		{
			right = oldest_of_key(*parent, item->parent_key);
		}
		else
		{
			right = parent->start;
			parent->start = item;
		}
		item->right = right;

		if (right)
		{
			right->left = item;
		}
		else if (!item->parent_key.is_null())
		{
			parent->map[item->parent_key] = item;
			if (left)
			{
				if (left->is_linked())
				{
					left->set_flag(ItemLinked, false);
					item->set_flag(ItemLinked, true);
					auto links = store.item_links.find(left);
					if (links != store.item_links.end())
					{
						std::unordered_set<Branch*> moved = std::move(links->second);
						store.item_links.erase(links);
						store.item_links[item] = std::move(moved);
					}
				}
				txn.mark_item_deleted(left);
			}
		}

		if (item->parent_key.is_null() && !item->is_deleted())
		{
			if (item->is_countable())
			{
				parent->block_len += item->length;
				parent->content_len += item->content.len(store.options.offset_kind);
			}
			if (left && right && (left->is_linked() || right->is_linked()))
			{
				weak::join_links(txn, item);
			}
		}

		Item* left_mover = left ? left->moved_by : nullptr;
		Item* right_mover = right ? right->moved_by : nullptr;
		if (left_mover || right_mover)
		{
			if (left_mover && left_mover == right_mover)
			{
				item->moved_by = left_mover;
			}
			else
			{
				for (Item* mover : {left_mover, right_mover})
				{
					if (mover && mover->content.is(ContentKind::Move) && !mover->content.move_content().is_collapsed())
					{
						moving::integrate_move(txn, mover);
					}
				}
			}
		}

		switch (item->content.kind())
		{
		case ContentKind::Deleted:
			txn.deletions.insert(item->id, item->content.deleted_length());
			item->set_flag(ItemDeleted, true);
			break;
		case ContentKind::Doc:
		{
			DocContent& sub = item->content.doc_content();
			sub.parent = txn.doc().handle();
			DocState& sub_state = sub.doc.shared();
			uint64_t expected = 0;
			if (!sub_state.borrow.compare_exchange_strong(expected, 1ull << 63))
			{
				defect("there's another active transaction at the moment");
			}
			{
				WriteTransaction sub_txn(sub.doc, std::nullopt);
				sub_txn.store().parent_item = item;
			}
			SubdocChanges& changes = txn.subdoc_changes_or_insert();
			changes.added[&sub_state] = sub.doc;
			if (sub.doc.options().should_load)
			{
				changes.loaded[&sub_state] = sub.doc;
			}
			break;
		}
		case ContentKind::Type:
		{
			Branch* branch = item->content.branch();
			branch->depth = parent->depth + 1;
			if (branch->type_ref.tag == TypeTag::WeakLink && branch->type_ref.link)
			{
				weak::materialize(*branch->type_ref.link, txn, branch);
			}
			break;
		}
		case ContentKind::Move:
			moving::integrate_move(txn, item);
			break;
		default:
			break;
		}

		++parent->generation;
		if (item->content.is(ContentKind::Format))
		{
			parent->has_formats = true;
		}
		txn.mark_type_changed(parent, item->parent_key);
		if (item->is_linked())
		{
			auto links = store.item_links.find(item);
			if (links != store.item_links.end())
			{
				for (Branch* link : links->second)
				{
					txn.mark_type_changed(link, item->parent_key);
				}
			}
		}

		const bool parent_deleted = parent->item && parent->item->is_deleted();
		return parent_deleted || (!item->parent_key.is_null() && item->right);
	}
}
