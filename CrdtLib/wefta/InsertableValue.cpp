/*
 * Builds the values that go into shared types and fills new shared types with their starting
 * content. Each factory sets the kind and just the members that kind uses, leaving the others at
 * their defaults. into_content reads the kind to make the item's content, then moves the whole
 * value out as the remainder. integrate_prelim runs on that remainder with the branch of the
 * integrated item, and hands nested values on to the insert calls of text, arrays, maps and XML
 * nodes. Both steps move data out, so a value serves for one insertion.
 */
#include "CrdtLib/wefta/InsertableValue.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Transaction.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "CrdtLib/wefta/types/TextRef.h"

namespace wefta
{
	TextDeltaOp TextDeltaOp::insert(InsertableValue value, std::optional<AttributeMap> attributes)
	{
		// The value sits behind a pointer because TextDeltaOp is defined while InsertableValue is
		// still incomplete, and each of the two can hold the other. The count stays 0, as it has a
		// meaning for Delete and Retain.
		return {Kind::Insert, std::make_shared<InsertableValue>(std::move(value)), 0, std::move(attributes)};
	}

	InsertableValue InsertableValue::text(std::vector<TextDeltaOp> delta)
	{
		InsertableValue v;
		v.kind_ = Kind::Text;
		v.delta = std::move(delta);
		return v;
	}

	InsertableValue InsertableValue::array(std::vector<InsertableValue> values)
	{
		InsertableValue v;
		v.kind_ = Kind::Array;
		v.children = std::move(values);
		return v;
	}

	InsertableValue InsertableValue::map(std::vector<std::pair<SharedString, InsertableValue>> entries)
	{
		InsertableValue v;
		v.kind_ = Kind::Map;
		v.entries = std::move(entries);
		return v;
	}

	InsertableValue InsertableValue::xml_element(SharedString tag, XmlAttributes attributes, std::vector<InsertableValue> children)
	{
		InsertableValue v;
		v.kind_ = Kind::XmlElement;
		v.tag = std::move(tag);
		v.attributes = std::move(attributes);
		v.children = std::move(children);
		return v;
	}

	InsertableValue InsertableValue::xml_fragment(std::vector<InsertableValue> children)
	{
		InsertableValue v;
		v.kind_ = Kind::XmlFragment;
		v.children = std::move(children);
		return v;
	}

	InsertableValue InsertableValue::xml_text(std::vector<TextDeltaOp> delta, XmlAttributes attributes)
	{
		InsertableValue v;
		v.kind_ = Kind::XmlText;
		v.delta = std::move(delta);
		v.attributes = std::move(attributes);
		return v;
	}

	InsertableValue InsertableValue::sub_doc(Doc document)
	{
		InsertableValue v;
		v.kind_ = Kind::SubDoc;
		v.doc = std::move(document);
		return v;
	}

	InsertableValue InsertableValue::weak_link(std::shared_ptr<LinkSource> source)
	{
		InsertableValue v;
		v.kind_ = Kind::WeakLink;
		v.link = std::move(source);
		return v;
	}

	// A plain value is used up here and has no remainder. The other kinds return one even when
	// their lists are empty, so the caller can tell the two cases apart by the optional alone.
	std::pair<ItemContent, std::optional<InsertableValue>> InsertableValue::into_content()
	{
		TypeRef type;
		switch (kind_)
		{
		case Kind::Plain:
		{
			AnyList values;
			// The list holds exactly one value, so the item made from it has a clock length of 1.
			values.push_back(std::move(plain));
			return {ItemContent::any(std::move(values)), std::nullopt};
		}
		case Kind::Text: type = TypeRef(TypeTag::Text); break;
		case Kind::Array: type = TypeRef(TypeTag::Array); break;
		case Kind::Map: type = TypeRef(TypeTag::Map); break;
		case Kind::XmlElement: type = TypeRef::xml_element(tag); break;
		case Kind::XmlFragment: type = TypeRef(TypeTag::XmlFragment); break;
		case Kind::XmlText: type = TypeRef(TypeTag::XmlText); break;
		case Kind::SubDoc: type = TypeRef(TypeTag::SubDoc); break;
		case Kind::WeakLink: type = TypeRef::weak_link(link); break;
		}
		ItemContent content = ItemContent::type(std::make_unique<Branch>(std::move(type)));
		// The tag and the link were passed above without a move, so the remainder still holds
		// them. This object is moved from afterwards.
		return {std::move(content), std::move(*this)};
	}

	namespace
	{
		// Stores each attribute as a map entry of the branch, with the attribute name as the key.
		void write_attributes(WriteTransaction& txn, Branch* branch, XmlAttributes& attributes)
		{
			for (auto& [name, text] : attributes)
			{
				// The entry is looked up on each pass, so the position starts from the key's
				// current item instead of one remembered from before the loop.
				TextPosition position(branch, branch->entry(name.view()), nullptr, 0);
				AnyList values;
				values.push_back(Any::string(text));
				if (!txn.create_item_with_content(position, ItemContent::any(std::move(values)), name))
				{
					defect("Cannot insert empty value");
				}
			}
		}

		void insert_children(WriteTransaction& txn, Branch* branch, std::vector<InsertableValue>& children)
		{
			for (InsertableValue& child : children)
			{
				// Inserting at block_len appends. The length is read again for each child because
				// integration raises it: in an empty branch, three nodes of length 1 go to 0, 1
				// and 2.
				Item* item = branch::insert_at(txn, branch, branch->block_len, std::move(child));
				const bool is_node = item && item->content.is(ContentKind::Type)
					&& (item->content.branch()->type_ref.tag == TypeTag::XmlElement || item->content.branch()->type_ref.tag == TypeTag::XmlFragment
						|| item->content.branch()->type_ref.tag == TypeTag::XmlText);
				// Just XML elements, fragments and texts may be children here; a plain value, a
				// map or a missing item ends in the defect. The check comes after the insertion
				// because it looks at the item made.
				if (!is_node)
				{
					defect("Defect: inserted XML element returned primitive value block");
				}
			}
		}
	}

	void InsertableValue::integrate_prelim(WriteTransaction& txn, Branch* branch)
	{
		switch (kind_)
		{
		case Kind::Plain:
		case Kind::SubDoc:
		case Kind::WeakLink:
			break;
		case Kind::Text:
			text::apply_delta(txn, branch, std::move(delta));
			break;
		case Kind::Array:
			for (InsertableValue& value : children)
			{
				Status<std::string> appended = ArrayRef(branch).push_back(txn, std::move(value));
				if (!appended)
				{
					defect("cannot insert empty value");
				}
			}
			break;
		case Kind::Map:
			map::integrate_prelim_map(txn, branch, std::move(entries));
			break;
		case Kind::XmlElement:
			// Attributes are keyed entries and children are sequence items, so the attributes do
			// not shift the index at which children are appended.
			write_attributes(txn, branch, attributes);
			insert_children(txn, branch, children);
			break;
		case Kind::XmlFragment:
			insert_children(txn, branch, children);
			break;
		case Kind::XmlText:
			write_attributes(txn, branch, attributes);
			text::apply_delta(txn, branch, std::move(delta));
			break;
		}
	}
}
