/*
 * Stores, edits and renders XML nodes whose data lives in a Branch. Children are the items of the
 * branch's list and are edited through ArrayRef, while attributes sit in the branch's map and go
 * through MapRef. Rendering starts from the type tag in xml::to_string, walks the live items and
 * appends each value's text. The handles hold nothing but a pointer, so two handles to one branch
 * see the same state.
 */
#include "CrdtLib/wefta/types/XmlRefs.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/Transaction.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"

#include <algorithm>

namespace wefta
{
	namespace
	{
		bool is_xml_node(const InsertableValue& node)
		{
			switch (node.kind())
			{
			case InsertableValue::Kind::XmlElement:
			case InsertableValue::Kind::XmlFragment:
			case InsertableValue::Kind::XmlText:
				return true;
			default:
				return false;
			}
		}

		std::optional<std::string> attribute_of(const Transaction& txn, const Branch* branch, std::string_view name)
		{
			// MapRef takes a mutable pointer, hence the cast; only a lookup is made through it.
			std::optional<Value> value = MapRef(const_cast<Branch*>(branch)).get(name);
			if (!value)
			{
				return std::nullopt;
			}
			return value->to_string(txn);
		}

		void set_attribute(WriteTransaction& txn, Branch* branch, std::string_view name, std::string_view value)
		{
			MapRef(branch).insert_any(txn, name, Any::string(value));
		}

		std::string children_to_string(const Transaction& txn, const Branch& branch)
		{
			std::string out;
			// Deleted items stay linked in the list, so each one has to be tested or removed
			// children would reappear in the markup.
			for (const Item* item = branch.start; item; item = item->right)
			{
				if (item->is_deleted())
				{
					continue;
				}
				// One item may carry several values; they are joined in order with no separator.
				for (const Value& value : block::content_values(item->content))
				{
					out += value.to_string(txn);
				}
			}
			return out;
		}
	}

	uint32_t XmlFragmentRef::len() const
	{
		return target->block_len;
	}

	Status<std::string> XmlFragmentRef::insert(WriteTransaction& txn, uint32_t index, InsertableValue node) const
	{
		// The kind is tested before ArrayRef is called, so a refused node changes nothing in the
		// transaction.
		if (!is_xml_node(node))
		{
			return fail(std::string("only XML elements, fragments and texts can be children"));
		}
		return ArrayRef(target).insert(txn, index, std::move(node));
	}

	Status<std::string> XmlFragmentRef::push_back(WriteTransaction& txn, InsertableValue node) const
	{
		// Going through insert applies the same kind check to appended nodes.
		return insert(txn, len(), std::move(node));
	}

	Status<std::string> XmlFragmentRef::remove_range(WriteTransaction& txn, uint32_t index, uint32_t count) const
	{
		return ArrayRef(target).remove_range(txn, index, count);
	}

	std::optional<Value> XmlFragmentRef::get(const Transaction& txn, uint32_t index) const
	{
		return ArrayRef(target).get(txn, index);
	}

	std::string XmlFragmentRef::to_string(const Transaction& txn) const
	{
		return children_to_string(txn, *target);
	}

	std::string_view XmlElementRef::tag() const
	{
		if (target->type_ref.tag != TypeTag::XmlElement)
		{
			defect("XmlElement tag was not defined");
		}
		return target->type_ref.name.view();
	}

	void XmlElementRef::insert_attribute(WriteTransaction& txn, std::string_view name, std::string_view value) const
	{
		set_attribute(txn, target, name, value);
	}

	std::optional<std::string> XmlElementRef::get_attribute(const Transaction& txn, std::string_view name) const
	{
		return attribute_of(txn, target, name);
	}

	void XmlElementRef::remove_attribute(WriteTransaction& txn, std::string_view name) const
	{
		MapRef(target).remove(txn, name);
	}

	std::string XmlElementRef::to_string(const Transaction& txn) const
	{
		// Read first, so that a branch of another type stops here before any markup is built.
		const std::string_view name = tag();
		std::string out = "<";
		out += name;
		for (const auto& [key, item] : target->map)
		{
			// The map can still hold the entry of a deleted attribute; without this test it would
			// be written again.
			if (item->is_deleted())
			{
				continue;
			}
			// An item without a last value still yields its attribute, with nothing between the
			// quotes.
			std::optional<Value> value = block::content_last_value(item->content);
			out += ' ';
			out += key.view();
			out += "=\"";
			if (value)
			{
				out += value->to_string(txn);
			}
			out += '"';
		}
		out += '>';
		out += children_to_string(txn, *target);
		out += "</";
		out += name;
		out += '>';
		return out;
	}

	void XmlTextRef::insert_attribute(WriteTransaction& txn, std::string_view name, std::string_view value) const
	{
		// Kept in the branch's map, apart from the chunk attributes that to_string turns into
		// tags.
		set_attribute(txn, branch(), name, value);
	}

	std::optional<std::string> XmlTextRef::get_attribute(const Transaction& txn, std::string_view name) const
	{
		return attribute_of(txn, branch(), name);
	}

	// Each chunk opens and closes its own tags, so neighbouring chunks with a common format repeat
	// that tag.
	std::string XmlTextRef::to_string(const Transaction&) const
	{
		std::string out;
		for (const TextChunk& chunk : chunks())
		{
			std::vector<std::pair<SharedString, Any>> tags;
			if (chunk.attributes)
			{
				tags.assign(chunk.attributes->begin(), chunk.attributes->end());
				// Sorting by name makes the nesting independent of the order in which the chunk
				// lists its attributes: i and b open as b, i and close as i, b.
				std::sort(tags.begin(), tags.end(), [](const auto& a, const auto& b) { return a.first.view() < b.first.view(); });
			}
			for (const auto& [name, value] : tags)
			{
				out += '<';
				out += name.view();
				// Entries of a map value become attributes of the tag; a value of another kind
				// leaves only the name.
				if (value.is(AnyKind::Map))
				{
					for (const AnyEntry& entry : value.as_map())
					{
						out += ' ';
						out += entry.first.view();
						out += "=\"";
						out += any::to_text(entry.second);
						out += '"';
					}
				}
				out += '>';
			}
			if (chunk.value.is_any())
			{
				out += any::to_text(chunk.value.as_any());
			}
			// Reverse order closes the innermost tag first and keeps the nesting well formed.
			for (auto it = tags.rbegin(); it != tags.rend(); ++it)
			{
				out += "</";
				out += it->first.view();
				out += '>';
			}
		}
		return out;
	}

	namespace xml
	{
		std::string to_string(const Transaction& txn, const Branch& branch)
		{
			Branch* b = const_cast<Branch*>(&branch);
			// The to_string methods are not virtual: an element rendered through XmlFragmentRef
			// would lose its tag and attributes, so the handle type must match the stored tag.
			switch (branch.type_ref.tag)
			{
			case TypeTag::XmlElement:
				return XmlElementRef(b).to_string(txn);
			case TypeTag::XmlFragment:
				return XmlFragmentRef(b).to_string(txn);
			case TypeTag::XmlText:
				return XmlTextRef(b).to_string(txn);
			default:
				return std::string();
			}
		}

		void xml_text_insert_str(WriteTransaction& txn, Branch* text, uint32_t index, std::string_view value)
		{
			TextRef(text).insert(txn, index, value);
		}
	}
}
