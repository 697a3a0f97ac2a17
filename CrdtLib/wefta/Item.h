// The unit of the CRDT: a run of consecutive clocks of one client, inserted at one place of one
// shared type, carrying one content.
#pragma once

#include "CrdtLib/wefta/Id.h"
#include "CrdtLib/wefta/ItemContent.h"
#include "CrdtLib/wefta/SharedString.h"

#include <cstdint>
#include <memory>
#include <variant>

namespace wefta
{
	struct Branch;

	// The shared type an item belongs to: unresolved (decoded items before integration), a branch,
	// a root type by name, or the id of the item that embeds the parent.
	class ParentRef
	{
	public:
		ParentRef() = default;
		ParentRef(Branch* branch) : value(branch) {}
		ParentRef(SharedString root_name) : value(std::move(root_name)) {}
		ParentRef(Id item_id) : value(item_id) {}

		bool is_unresolved() const { return value.index() == 0; }
		Branch* branch() const { return value.index() == 1 ? std::get<1>(value) : nullptr; }
		const SharedString* root_name() const { return std::get_if<SharedString>(&value); }
		const Id* item_id() const { return std::get_if<Id>(&value); }

	private:
		std::variant<std::monostate, Branch*, SharedString, Id> value;
	};

	enum ItemFlag : uint16_t
	{
		ItemKeep = 1 << 0,
		ItemCountable = 1 << 1,
		ItemDeleted = 1 << 2,
		ItemLinked = 1 << 8,
	};

	struct Item
	{
		// Items live in slabs (`item_slabs`): opening a document lays them out in order, and the
		// items that come and go at every edit (a typed character is created, then joined into its
		// left neighbour at commit) reuse freed slots.
		static void* operator new(size_t size);
		static void operator delete(void* memory, size_t size);

		Item() = default;
		explicit Item(ItemContent&& c) : content(std::move(c)) {}

		Id id;
		uint32_t length = 0;
		uint16_t flags = 0;
		bool has_left_origin = false;
		bool has_right_origin = false;
		Item* left = nullptr;
		Item* right = nullptr;
		// The last id of the left neighbour at creation, and the id of the right neighbour.
		Id left_origin;
		Id right_origin;
		ParentRef parent;
		// The map key; null for sequence elements.
		SharedString parent_key;
		ItemContent content;
		// The move item whose range currently owns this item.
		Item* moved_by = nullptr;

		bool is_deleted() const { return flags & ItemDeleted; }
		bool is_countable() const { return flags & ItemCountable; }
		bool is_keep() const { return flags & ItemKeep; }
		bool is_linked() const { return flags & ItemLinked; }
		void set_flag(uint16_t flag, bool on)
		{
			flags = static_cast<uint16_t>(on ? flags | flag : flags & ~flag);
		}

		std::optional<Id> get_left_origin() const { return has_left_origin ? std::optional<Id>(left_origin) : std::nullopt; }
		std::optional<Id> get_right_origin() const { return has_right_origin ? std::optional<Id>(right_origin) : std::nullopt; }
		void set_left_origin(std::optional<Id> origin)
		{
			has_left_origin = origin.has_value();
			left_origin = origin.value_or(Id{});
		}
		void set_right_origin(std::optional<Id> origin)
		{
			has_right_origin = origin.has_value();
			right_origin = origin.value_or(Id{});
		}

		// The id of the item's last clock unit.
		Id last_id() const { return {id.client, id.clock + length - 1}; }
		// The clock after the item.
		uint32_t end_clock() const { return id.clock + length; }
		bool contains(Id other) const { return other.client == id.client && other.clock >= id.clock && other.clock - id.clock < length; }
		// Whether the item names one of its own units as an origin or as its parent.
		bool refers_to_itself() const
		{
			const Id* parent_id = parent.item_id();
			return (has_left_origin && contains(left_origin)) || (has_right_origin && contains(right_origin))
				|| (parent_id && contains(*parent_id));
		}
	};

	namespace block
	{
		// A new item, or none when the content has length 0 (`block::create_item`). A nested type's
		// branch is tied to its item and takes a root name of the parent when it has none.
		std::unique_ptr<Item> create_item(Id id, Item* left, std::optional<Id> left_origin, Item* right, std::optional<Id> right_origin,
			ParentRef parent, SharedString parent_key, ItemContent&& content);

		// Cuts the item at a clock offset (UTF-16 units for text); the item keeps the left part and
		// the new right item is returned, already linked after it; none for offset 0 or a content
		// that cannot be cut (`block::split_item`).
		std::unique_ptr<Item> split_item(Item& item, uint32_t offset);

		// Joins the right item into the left one when they are neighbours that can merge
		// (`block::try_merge_item`); the caller then removes the right item from its list.
		bool try_merge_item(Item& left, Item& right);
	}
}
