// Garbage collection of deleted content at commit.
#pragma once

#include "CrdtLib/wefta/Id.h"

#include <unordered_map>
#include <vector>

namespace wefta
{
	struct Item;
	struct Store;
	class WriteTransaction;

	// Per client, the clocks of items below collected shared types, in recording order.
	using GcCollector = std::unordered_map<ClientId, std::vector<uint32_t>, ClientIdHash>;

	namespace block
	{
		// Replaces a deleted item's content by deleted content; a shared type it holds is emptied and
		// the items below it are recorded for release (`block::gc_item`).
		void gc_item(Store& store, Item* item, GcCollector& collector, bool parent_collected);
	}

	namespace gc
	{
		// The items the transaction deleted lose their content; items below collected shared types
		// become collected ranges (`gc::collect_deleted`).
		void collect_deleted(WriteTransaction& txn);
	}
}
