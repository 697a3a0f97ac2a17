#include "CrdtLib/wefta/types/TextRef.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/TextPosition.h"
#include "CrdtLib/wefta/Transaction.h"

namespace wefta
{
	std::string TextRef::get_string(const Transaction&) const
	{
		std::string out;
		for (const Item* item = target->start; item; item = item->right)
		{
			if (!item->is_deleted() && item->content.is(ContentKind::String))
			{
				out += item->content.text();
			}
		}
		return out;
	}

	namespace text
	{
		void apply_delta(WriteTransaction& txn, Branch* branch, std::vector<TextDeltaOp> delta)
		{
			TextPosition position(branch, nullptr, branch->start, 0);
			for (TextDeltaOp& op : delta)
			{
				if (op.kind != TextDeltaOp::Kind::Insert || !op.value)
				{
					continue;
				}
				InsertableValue value = std::move(*op.value);
				Item* item;
				if (value.kind() == InsertableValue::Kind::Plain && value.as_plain().is(AnyKind::String))
				{
					item = txn.create_item_with_content(position, ItemContent::string(std::string(value.as_plain().as_string())), {});
				}
				else
				{
					item = txn.create_item_at(position, std::move(value), {});
				}
				if (item)
				{
					position.left = item;
					position.right = item->right;
				}
			}
		}
	}
}
