/*
 * Creates items and cuts or joins them while keeping ids, origins, neighbour links and content in
 * step. create_item fills in an item but leaves its neighbours' pointers alone; integration links
 * it in later. split_item and try_merge_item work on linked items and reverse each other: the cut
 * gives the right half just the left origin that the join asks for.
 */
#include "CrdtLib/wefta/Item.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/ItemSlabs.h"

namespace wefta
{
	void* Item::operator new(size_t size)
	{
		return item_slabs::allocate(size);
	}

	void Item::operator delete(void* memory, size_t size)
	{
		item_slabs::release(memory, size);
	}
}

namespace wefta::block
{
	std::unique_ptr<Item> create_item(Id id, Item* left, std::optional<Id> left_origin, Item* right, std::optional<Id> right_origin,
		ParentRef parent, SharedString parent_key, ItemContent&& content)
	{
		// Measured before the content is moved into the item.
		const uint32_t length = content.clock_len();
		if (length == 0)
		{
			// Taking the content over destroys it here, so the caller is not left holding it after
			// a refusal.
			ItemContent released = std::move(content);
			return nullptr;
		}
		auto item = std::make_unique<Item>(std::move(content));
		item->id = id;
		item->length = length;
		item->flags = content.is_countable() ? ItemCountable : 0;
		item->left = left;
		item->right = right;
		item->set_left_origin(left_origin);
		item->set_right_origin(right_origin);
		item->parent_key = std::move(parent_key);
		if (item->content.is(ContentKind::Type))
		{
			Branch* branch = item->content.branch();
			// The item is on the heap, so this address stays valid when the unique_ptr is moved.
			branch->item = item.get();
			if (branch->name.is_null())
			{
				if (const SharedString* root = parent.root_name())
				{
					branch->name = *root;
				}
			}
		}
		// Moved last, because the root name above is read from parent.
		item->parent = std::move(parent);
		return item;
	}

	std::unique_ptr<Item> split_item(Item& item, uint32_t offset)
	{
		if (offset == 0 || offset >= item.length)
		{
			return nullptr;
		}
		// The content is cut before any field changes, so a content that cannot be cut leaves the
		// item as it was.
		std::optional<ItemContent> right_content = item.content.split(offset);
		if (!right_content)
		{
			return nullptr;
		}
		const uint32_t old_length = item.length;
		item.length = offset;

		auto right = std::make_unique<Item>(std::move(*right_content));
		right->id = {item.id.client, item.id.clock + offset};
		right->length = old_length - offset;
		right->left = &item;
		right->right = item.right;
		// The right half names the last unit of the left half as its origin. An item at clock 10
		// with length 5, cut at 2, keeps 10 to 11; the right half starts at 12 with length 3 and
		// left origin 11.
		right->set_left_origin(Id{item.id.client, item.id.clock + offset - 1});
		right->set_right_origin(item.get_right_origin());
		right->parent = item.parent;
		right->parent_key = item.parent_key;
		right->moved_by = item.moved_by;
		right->flags = item.flags;

		if (item.right)
		{
			item.right->left = right.get();
		}
		// The map points at the last item of a key, which is now the right half.
		if (!item.parent_key.is_null() && !item.right)
		{
			if (Branch* parent = item.parent.branch())
			{
				parent->map[item.parent_key] = right.get();
			}
		}
		item.right = right.get();
		return right;
	}

	bool try_merge_item(Item& left, Item& right)
	{
		if (left.id.client != right.id.client || left.id.clock + left.length != right.id.clock)
		{
			return false;
		}
		// A left item at clock 10 with length 5 joins a right one at clock 15 only if that one's
		// left origin is 14.
		if (!right.has_left_origin || right.left_origin != left.last_id())
		{
			return false;
		}
		if (left.has_right_origin != right.has_right_origin || (left.has_right_origin && left.right_origin != right.right_origin))
		{
			return false;
		}
		// An item placed between the two blocks the join. Linked items stay apart because the
		// store finds their weak links by item pointer.
		if (left.right != &right || left.is_deleted() != right.is_deleted() || left.is_linked() || right.is_linked())
		{
			return false;
		}
		if (left.moved_by != right.moved_by)
		{
			return false;
		}
		// This comes after the other checks because it changes the left content when it succeeds.
		if (!left.content.try_merge(right.content))
		{
			return false;
		}
		left.length += right.length;
		if (right.right)
		{
			right.right->left = &left;
		}
		if (right.is_keep())
		{
			left.set_flag(ItemKeep, true);
		}
		left.right = right.right;
		return true;
	}
}
