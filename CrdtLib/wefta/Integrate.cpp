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

	namespace
	{
		// Whether the right origin lies in the same item as the left origin, at or before it: the
		// right neighbour would stand left of the left one.
		bool right_origin_not_after_left(const Store& store, const Item& item)
		{
			if (!item.has_left_origin || !item.has_right_origin)
			{
				return false;
			}
			const Item* holder = store.blocks.find_item(item.left_origin);
			return holder && holder->contains(item.right_origin) && item.right_origin.clock <= item.left_origin.clock;
		}

		// An item that only a faulty peer writes has no place and is stored as a collected run.
		void leave_without_place(Item* item)
		{
			item->left = nullptr;
			item->right = nullptr;
			item->parent = ParentRef();
		}
	}

	void resolve_parent(Item* item, Store& store, ParentCache* cache)
	{
		// Checked before anything is cut: cutting at the right origin would cut the left neighbour
		// too, which would then end before the left origin and place the item by that accident.
		if (right_origin_not_after_left(store, *item))
		{
			leave_without_place(item);
			return;
		}
		if (item->has_left_origin)
		{
			item->left = item_ending_at(store, item->left_origin);
		}
		if (item->has_right_origin)
		{
			item->right = item_starting_at(store, item->right_origin);
		}
		if (item->left && item->right && (item->left->parent.branch() != item->right->parent.branch() || !(item->left->parent_key == item->right->parent_key)))
		{
			// Neighbours in two different places.
			leave_without_place(item);
			return;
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

	namespace
	{
		// The shared type the item goes into, resolved from a root name or a parent id; none when the
		// parent is unknown or is not a shared type.
		Branch* parent_branch(Item* item, Store& store)
		{
			if (Branch* parent = item->parent.branch())
			{
				return parent;
			}
			Branch* parent = nullptr;
			if (const SharedString* name = item->parent.root_name())
			{
				parent = store::get_or_create_type(store, name->view(), TypeRef(TypeTag::Undefined));
			}
			else if (const Id* parent_id = item->parent.item_id())
			{
				Item* holder = store.blocks.find_item(*parent_id);
				if (holder && holder->content.is(ContentKind::Type))
				{
					parent = holder->content.branch();
				}
			}
			if (parent)
			{
				item->parent = ParentRef(parent);
			}
			return parent;
		}

		// Whether items were placed between the item's left and right neighbours since they were
		// chosen, so that concurrent siblings must be ordered.
		bool has_concurrent_siblings(const Item* left, const Item* right)
		{
			return (!left && (!right || right->left)) || (left && left->right != right);
		}

		// Orders the item among the concurrent siblings between its neighbours and returns its left
		// neighbour: a sibling of the same left origin with a lower client id goes before it, and so
		// does every item whose left origin is one of those placed before it.
		Item* left_among_concurrent(Item* item, Store& store, Branch& parent)
		{
			Item* left = item->left;
			Item* right = item->right;
			Item* candidate;
			if (left)
			{
				candidate = left->right;
			}
			else if (!item->parent_key.is_null())
			{
				candidate = oldest_of_key(parent, item->parent_key);
			}
			else
			{
				candidate = parent.start;
			}
			Item* new_left = left;
			if (!candidate || candidate == right)
			{
				return new_left;
			}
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
			return new_left;
		}

		// A sequence item next to map entries takes their key (an update may leave it out).
		void inherit_parent_key(Item* item, const Item* left, const Item* right)
		{
			if (!item->parent_key.is_null() || !left)
			{
				return;
			}
			if (!left->parent_key.is_null())
			{
				item->parent_key = left->parent_key;
			}
			else if (right)
			{
				item->parent_key = right->parent_key;
			}
		}

		// A map entry's newest value replaces the one before it, which is deleted; weak links that
		// quoted the old value quote the new one.
		void replace_map_entry(WriteTransaction& txn, Item* item, Branch& parent, Item* left)
		{
			Store& store = txn.store();
			parent.map[item->parent_key] = item;
			if (!left)
			{
				return;
			}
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

		// Links the item between its left neighbour and whatever follows it (or at the front of its
		// sequence or key) and returns its right neighbour.
		Item* link_between(WriteTransaction& txn, Item* item, Branch& parent, Item* left)
		{
			Item* right;
			if (left)
			{
				right = left->right;
				left->right = item;
			}
			else if (!item->parent_key.is_null())
			{
				right = oldest_of_key(parent, item->parent_key);
			}
			else
			{
				right = parent.start;
				parent.start = item;
			}
			item->right = right;
			if (right)
			{
				right->left = item;
			}
			else if (!item->parent_key.is_null())
			{
				replace_map_entry(txn, item, parent, left);
			}
			return right;
		}

		// A live sequence item adds to its parent's lengths, and joins the weak links around it.
		void count_in_sequence(WriteTransaction& txn, Item* item, Branch& parent, const Item* left, const Item* right)
		{
			if (!item->parent_key.is_null() || item->is_deleted())
			{
				return;
			}
			if (item->is_countable())
			{
				parent.block_len += item->length;
				parent.content_len += item->content.len(txn.store().options.offset_kind);
			}
			if (left && right && (left->is_linked() || right->is_linked()))
			{
				weak::join_links(txn, item);
			}
		}

		// An item placed inside a moved range belongs to that move; one placed at the edge of a move
		// makes the move integrate again.
		void follow_moves(WriteTransaction& txn, Item* item, const Item* left, const Item* right)
		{
			Item* left_mover = left ? left->moved_by : nullptr;
			Item* right_mover = right ? right->moved_by : nullptr;
			if (!left_mover && !right_mover)
			{
				return;
			}
			if (left_mover && left_mover == right_mover)
			{
				item->moved_by = left_mover;
				return;
			}
			for (Item* mover : {left_mover, right_mover})
			{
				if (mover && mover->content.is(ContentKind::Move) && !mover->content.move_content().is_collapsed())
				{
					moving::integrate_move(txn, mover);
				}
			}
			// Neighbours owned by moves whose ranges end beside it can both lie inside a weaker move's
			// range: the item is that move's, as it is where it was placed before the stronger moves
			// arrived.
			if (!item->moved_by)
			{
				item->moved_by = moving::winning_move_over(txn.store(), item);
			}
		}

		// A sub-document joins the parent's transaction as added (and loaded when it asks to be).
		void integrate_subdoc(WriteTransaction& txn, Item* item)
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
		}

		// What the content itself brings: a deleted run is recorded, a sub-document joins, a shared
		// type takes its depth (a weak link its quoted range), a move takes effect.
		void integrate_content(WriteTransaction& txn, Item* item, const Branch& parent)
		{
			switch (item->content.kind())
			{
			case ContentKind::Deleted:
				txn.deletions.insert(item->id, item->content.deleted_length());
				item->set_flag(ItemDeleted, true);
				break;
			case ContentKind::Doc:
				integrate_subdoc(txn, item);
				break;
			case ContentKind::Type:
			{
				Branch* branch = item->content.branch();
				branch->depth = parent.depth + 1;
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
		}

		// The parent changed, and so did every weak link quoting the item.
		void mark_changed(WriteTransaction& txn, Item* item, Branch& parent)
		{
			++parent.generation;
			if (item->content.is(ContentKind::Format))
			{
				parent.has_formats = true;
			}
			txn.mark_type_changed(&parent, item->parent_key);
			if (!item->is_linked())
			{
				return;
			}
			Store& store = txn.store();
			auto links = store.item_links.find(item);
			if (links != store.item_links.end())
			{
				for (Branch* link : links->second)
				{
					txn.mark_type_changed(link, item->parent_key);
				}
			}
		}
	}

	bool integrate_item(Item* item, WriteTransaction& txn)
	{
		Store& store = txn.store();
		Branch* parent = parent_branch(item, store);
		if (!parent)
		{
			return true;
		}
		if (has_concurrent_siblings(item->left, item->right))
		{
			item->left = left_among_concurrent(item, store, *parent);
		}
		Item* left = item->left;
		inherit_parent_key(item, left, item->right);
		Item* right = link_between(txn, item, *parent, left);
		count_in_sequence(txn, item, *parent, left, right);
		follow_moves(txn, item, left, right);
		integrate_content(txn, item, *parent);
		mark_changed(txn, item, *parent);

		const bool parent_deleted = parent->item && parent->item->is_deleted();
		return parent_deleted || (!item->parent_key.is_null() && item->right);
	}
}
