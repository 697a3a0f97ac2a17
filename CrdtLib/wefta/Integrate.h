// Item integration: resolving a decoded item's neighbours and parent, and linking an item in.
#pragma once

#include "CrdtLib/wefta/Id.h"

#include <cstdint>

namespace wefta
{
	struct Item;
	struct Store;
	class WriteTransaction;

	namespace block
	{
		// The last parent id resolved and the item holding it: siblings of an update name the same
		// parent one after another. Items holding shared types are never cut or joined.
		struct ParentCache
		{
			Id id;
			Item* holder = nullptr;
		};

		// Sets a decoded item's neighbours from its origins and resolves its parent; a parent that
		// cannot be resolved leaves it unresolved.
		void resolve_parent(Item* item, Store& store, ParentCache* cache = nullptr);
		// Links the item in; true when the item must be deleted once stored, or when it has no parent
		// (`block::integrate_item`).
		bool integrate_item(Item* item, WriteTransaction& txn);
	}
}
