/*
 * Names a branch by its item id or root name, and turns an index into the items on both sides of
 * it so that a value can be placed between them. An insert first checks the index against the
 * branch's length, then looks up the neighbours, which may split an item, and hands them to the
 * transaction.
 */
#include "CrdtLib/wefta/Branch.h"

#include "CrdtLib/wefta/BranchObservers.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/TextPosition.h"
#include "CrdtLib/wefta/Transaction.h"
#include "CrdtLib/wefta/Utf16.h"

namespace wefta
{
	Branch::Branch(TypeRef type) : type_ref(std::move(type)) {}
	Branch::~Branch() = default;

	std::string BranchId::to_string() const
	{
		std::string out;
		if (is_root)
		{
			out += '\'';
			out += name.view();
			out += '\'';
			return out;
		}
		out += '<';
		out += std::to_string(id.client);
		out += '#';
		out += std::to_string(id.clock);
		out += '>';
		return out;
	}

	namespace branch
	{
		BranchId branch_id(const Branch& branch)
		{
			if (branch.item)
			{
				return {false, branch.item->id, {}};
			}
			if (!branch.name.is_null())
			{
				return {true, {}, branch.name};
			}
			defect("Defect: a branch has neither an item nor a name");
		}

		std::pair<Item*, Item*> index_to_item(WriteTransaction& txn, Item* first, uint32_t index)
		{
			Store& store = txn.store();
			const OffsetKind kind = store.options.offset_kind;
			for (Item* item = first; item; item = item->right)
			{
				// Deleted and uncountable items stay in the list but take up no index.
				if (item->is_deleted() || !item->is_countable())
				{
					continue;
				}
				const uint32_t length = item->content.len(kind);
				if (index == length)
				{
					return {item, item->right};
				}
				// With live lengths 3 and 4, index 5 leaves 2 after the first item and splits the
				// second at 2; index 3 matches the first length exactly and splits nothing.
				if (index < length)
				{
					uint32_t offset = index;
					if (item->content.is(ContentKind::String) && kind == OffsetKind::Bytes)
					{
						// A byte index into a string is turned into content units before the
						// split.
						offset = item->content.units_of_bytes(index);
					}
					Item* right = store::split_item_in_list(store, *item, offset);
					// Previous movers are looked up by item pointer, so the new right half needs
					// its own entry.
					if (right && item->moved_by)
					{
						auto entry = txn.previous_movers.find(item);
						if (entry != txn.previous_movers.end())
						{
							txn.previous_movers[right] = entry->second;
						}
					}
					return {item, right ? right : item->right};
				}
				index -= length;
			}
			return {nullptr, nullptr};
		}

		Item* insert_at(WriteTransaction& txn, Branch* branch, uint32_t index, InsertableValue value)
		{
			if (branch->block_len < index)
			{
				defect("Cannot insert item at index over the length of an array");
			}
			std::pair<Item*, Item*> neighbours{nullptr, nullptr};
			if (index > 0)
			{
				neighbours = index_to_item(txn, branch->start, index);
			}
			TextPosition position(branch, neighbours.first, neighbours.second, 0);
			return txn.create_item_at(position, std::move(value), {});
		}
	}
}
