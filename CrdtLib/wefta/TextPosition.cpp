/*
 * Walks a position over a text's items one at a time, folding live formatting items into the
 * attribute map that unset_missing_attributes reads, so that index and formatting match the items
 * already passed.
 */
#include "CrdtLib/wefta/TextPosition.h"

namespace wefta::text
{
	void update_current_attributes(AttributeMap& attributes, const SharedString& key, const Any& value)
	{
		if (value.is(AnyKind::Null))
		{
			attributes.erase(key);
		}
		else
		{
			attributes[key] = value;
		}
	}

	bool item_position_forward(TextPosition& position)
	{
		Item* right = position.right;
		if (!right)
		{
			return false;
		}
		// A deleted item is still stepped over, but adds nothing to the index and its formatting
		// does not take effect.
		if (!right->is_deleted())
		{
			switch (right->content.kind())
			{
			case ContentKind::String:
			case ContentKind::Embed:
				position.index += right->length;
				break;
			case ContentKind::Format:
			{
				if (!position.current_attributes)
				{
					position.current_attributes = std::make_unique<AttributeMap>();
				}
				const FormatContent& format = right->content.format_content();
				update_current_attributes(*position.current_attributes, format.key, format.value);
				break;
			}
			default:
				break;
			}
		}
		position.left = right;
		position.right = right->right;
		return true;
	}

	void unset_missing_attributes(const TextPosition& position, AttributeMap& attributes)
	{
		if (!position.current_attributes)
		{
			return;
		}
		for (const auto& [key, value] : *position.current_attributes)
		{
			if (attributes.find(key) == attributes.end())
			{
				// With bold in force and a map that holds only italic, bold is added as null;
				// names already in the map keep their values.
				attributes.emplace(key, Any::null());
			}
		}
	}
}
