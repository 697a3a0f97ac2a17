// Item integration: resolving a decoded item's neighbours and parent, and linking an item in.
#pragma once

#include <cstdint>

namespace wefta
{
	struct Item;
	struct Store;
	class WriteTransaction;

	namespace block
	{
		// Sets a decoded item's neighbours from its origins and resolves its parent; a parent that
		// cannot be resolved leaves it unresolved.
		void resolve_parent(Item* item, Store& store);
		// Links the item in after its first `offset` units (those the store already holds); true when
		// the item must be deleted once stored, or when it has no parent (`block::integrate_item`).
		bool integrate_item(Item* item, WriteTransaction& txn, uint32_t offset);
	}
}
