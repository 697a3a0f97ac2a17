/*
 * Edits and reads a text kept as a linked list of items, where strings, embedded values and format
 * items stand side by side. An edit first turns its index into a TextPosition with find_position,
 * which splits an item when the index falls inside it, and then creates, deletes or formats items
 * from there. A format item holds for what follows it, so a formatted range is opened with new
 * values and closed by writing the earlier ones back. Plain inserts and removals leave a marker on
 * the branch that shortens the next search.
 */
#include "CrdtLib/wefta/types/TextRef.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/BranchObservers.h"
#include "CrdtLib/wefta/Integrate.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Transaction.h"
#include "CrdtLib/wefta/Utf16.h"

namespace wefta
{
	namespace
	{
		// Decides what remove_at_position deletes and counts; other items in the range, format
		// items among them, are stepped over.
		bool is_text_content(const Item* item)
		{
			switch (item->content.kind())
			{
			case ContentKind::String:
			case ContentKind::Embed:
			case ContentKind::Type:
				return true;
			default:
				return false;
			}
		}

		bool live_countable(const Item* item)
		{
			return !item->is_deleted() && item->is_countable();
		}

		// A unit count inside an item in clock units: bytes become UTF-16 units for strings; a count
		// that ends inside a character takes the whole character.
		uint32_t to_clock_units(const Item* item, uint32_t count, OffsetKind kind)
		{
			if (kind == OffsetKind::Bytes && item->content.is(ContentKind::String))
			{
				// Example: in a string starting with a two-byte character, a count of 2 bytes
				// becomes 1 UTF-16 unit.
				return item->content.units_of_bytes(count);
			}
			return count;
		}

		// A key that is not set and a key set to null compare as equal, because null is how
		// formatting is switched off.
		Any attribute_or_null(const AttributeMap* attributes, const SharedString& key)
		{
			if (!attributes)
			{
				return Any::null();
			}
			auto found = attributes->find(key);
			return found == attributes->end() ? Any::null() : found->second;
		}

		// Content for an inserted value: a single string becomes string content and any other
		// single plain value an embedded value (`text::value_into_content`).
		std::pair<ItemContent, std::optional<InsertableValue>> value_into_content(InsertableValue value)
		{
			if (value.kind() == InsertableValue::Kind::Plain)
			{
				const Any& plain = value.as_plain();
				if (plain.is(AnyKind::String))
				{
					return {ItemContent::string(std::string(plain.as_string())), std::nullopt};
				}
				return {ItemContent::embed(plain), std::nullopt};
			}
			// The second part of the pair is what still has to be written into the new type once
			// its item exists.
			return value.into_content();
		}

		// Creates an item at the position and steps over it.
		Item* create_here(WriteTransaction& txn, TextPosition& position, ItemContent content)
		{
			Item* item = txn.create_item_with_content(position, std::move(content), {});
			if (item)
			{
				// The new item is made the right neighbour first, so that stepping forward puts
				// the position behind it and the next item created lands after it.
				position.right = item;
				text::item_position_forward(position);
			}
			return item;
		}

		// Moves past format items that already say what is wanted, so that new ones are not
		// written before them. It stops at the first live item that is not a format, or whose key
		// or value differs. With no attributes, only deleted items are passed.
		void skip_redundant_formats(TextPosition& position, const AttributeMap& attributes)
		{
			if (!position.right)
			{
				return;
			}
			while (Item* right = position.right)
			{
				if (right->is_deleted())
				{
					text::item_position_forward(position);
					continue;
				}
				if (attributes.empty() || !right->content.is(ContentKind::Format))
				{
					break;
				}
				const FormatContent& format = right->content.format_content();
				auto found = attributes.find(format.key);
				if (found == attributes.end() || !any::eq(found->second, format.value))
				{
					break;
				}
				text::item_position_forward(position);
			}
		}

		// Writes a format item for each attribute that differs from the one in force, and returns
		// the earlier values for closing the range. Example: with bold unset, asking for bold =
		// true writes one item and returns bold = null; if bold is already true, nothing is
		// written and nothing is returned.
		AttributeMap insert_format_items(WriteTransaction& txn, TextPosition& position, const AttributeMap& attributes)
		{
			AttributeMap restore;
			restore.reserve(attributes.size());
			for (const auto& [key, value] : attributes)
			{
				const Any current = attribute_or_null(position.current_attributes.get(), key);
				if (any::eq(value, current))
				{
					continue;
				}
				restore[key] = current;
				create_here(txn, position, ItemContent::format(key, value));
			}
			return restore;
		}

		// Closes a range by bringing back the values in restore. A format item directly ahead that
		// already sets such a value does the job, so its key is dropped from the list and only the
		// remaining keys get new items.
		void insert_restoring_formats(WriteTransaction& txn, TextPosition& position, AttributeMap restore)
		{
			while (Item* right = position.right)
			{
				if (right->is_deleted())
				{
					text::item_position_forward(position);
					continue;
				}
				if (!right->content.is(ContentKind::Format) || restore.empty())
				{
					break;
				}
				const FormatContent& format = right->content.format_content();
				auto found = restore.find(format.key);
				if (found == restore.end() || !any::eq(found->second, format.value))
				{
					break;
				}
				restore.erase(found);
				text::item_position_forward(position);
			}
			for (auto& [key, value] : restore)
			{
				create_here(txn, position, ItemContent::format(key, value));
			}
		}

		// Where the last operation left off, so that the next one near it need not walk from the
		// start: valid while the branch is unchanged and holds no formatting.
		void remember(Branch* branch, Item* item, uint32_t index, OffsetKind kind)
		{
			// With formatting present a search has to start at the beginning to collect the
			// attributes in force, so no marker is kept.
			if (!item || branch->has_formats)
			{
				branch->marker = {};
				return;
			}
			// Callers get here after their edit, so the stored generation is the one the edit left
			// behind.
			branch->marker = {item, index, branch->generation, kind};
		}

		void remember_position(Branch* branch, const TextPosition& position, OffsetKind kind)
		{
			if (position.left)
			{
				// The marker needs the index where the left item starts. Example: at index 5
				// behind a live item of length 3, the marker is that item at index 2. A deleted or
				// uncountable item takes up no length.
				const uint32_t length = live_countable(position.left) ? position.left->content.len(kind) : 0;
				remember(branch, position.left, position.index - length, kind);
			}
			else
			{
				remember(branch, position.right, position.index, kind);
			}
		}

		BranchObservers& observers_of(Branch* branch)
		{
			if (!branch->observers)
			{
				branch->observers = std::make_unique<BranchObservers>();
			}
			return *branch->observers;
		}
	}

	namespace text
	{
		// Walks to the index and returns the gap there, with the attributes in force. An index
		// beyond the end gives the position behind the last item. Format items standing exactly at
		// the index are not passed, so they do not count towards the attributes.
		TextPosition find_position(WriteTransaction& txn, Branch* branch, uint32_t index)
		{
			Store& store = txn.store();
			const OffsetKind kind = store.options.offset_kind;
			TextPosition position(branch, nullptr, branch->start, 0);
			uint32_t remaining = index;
			const TextMarker& marker = branch->marker;
			// The marker is used only if the branch has not changed since, the offsets are counted
			// in the same kind and there is no formatting. Otherwise the walk begins at the first
			// item.
			if (marker.item && marker.generation == branch->generation && marker.kind == kind && !branch->has_formats)
			{
				Item* from = marker.item;
				uint32_t from_index = marker.index;
				// Walks back when the marker lies behind the index. Example: for index 7 and a
				// marker at 10, live items of length 2 and 4 bring it to 8 and then 4, which
				// leaves 3 units to walk forward.
				while (from_index > index && from->left)
				{
					from = from->left;
					if (live_countable(from))
					{
						// The minimum keeps the unsigned index from wrapping below zero.
						from_index -= std::min(from_index, from->content.len(kind));
					}
				}
				if (from_index <= index)
				{
					position.left = from->left;
					position.right = from;
					position.index = from_index;
					remaining = index - from_index;
				}
			}
			// Holds the latest format item for each key passed so far; a null value ends the key
			// and removes it.
			std::vector<std::pair<SharedString, Item*>> formats;
			while (position.right && remaining > 0)
			{
				Item* right = position.right;
				if (!right->is_deleted())
				{
					if (right->content.is(ContentKind::Format))
					{
						const FormatContent& format = right->content.format_content();
						auto found = std::find_if(formats.begin(), formats.end(), [&](const auto& f) { return f.first == format.key; });
						if (format.value.is(AnyKind::Null))
						{
							if (found != formats.end())
							{
								formats.erase(found);
							}
						}
						else if (found != formats.end())
						{
							found->second = right;
						}
						else
						{
							formats.emplace_back(format.key, right);
						}
					}
					else if (right->is_countable())
					{
						const uint32_t length = right->content.len(kind);
						if (remaining < length)
						{
							// After the split this item holds just the units before the index, and
							// its new right neighbour starts at the index, so the step below ends
							// between the two.
							store::split_item_in_list(store, *right, to_clock_units(right, remaining, kind));
							position.index += remaining;
							remaining = 0;
						}
						else
						{
							remaining -= length;
							position.index += length;
						}
					}
				}
				position.left = right;
				position.right = right->right;
			}
			if (!formats.empty())
			{
				position.current_attributes = std::make_unique<AttributeMap>();
				for (const auto& [key, item] : formats)
				{
					update_current_attributes(*position.current_attributes, key, item->content.format_content().value);
				}
			}
			return position;
		}

		// Opens the formatting, creates the item and then restores the earlier formatting behind
		// it. The position ends up after all of it, ready for a following operation.
		Item* insert_with_attributes(WriteTransaction& txn, TextPosition& position, InsertableValue value, AttributeMap attributes)
		{
			unset_missing_attributes(position, attributes);
			skip_redundant_formats(position, attributes);
			AttributeMap restore = insert_format_items(txn, position, attributes);
			auto [content, remainder] = value_into_content(std::move(value));
			Item* item = create_here(txn, position, std::move(content));
			if (item && remainder && item->content.is(ContentKind::Type))
			{
				// The contents of a nested type can only be written now, because its branch has to
				// be part of an integrated item first.
				remainder->integrate_prelim(txn, item->content.branch());
			}
			insert_restoring_formats(txn, position, std::move(restore));
			return item;
		}

		// Deletes count units from the position onwards. If the text ends sooner, it returns an
		// error, but what was deleted up to then stays deleted.
		Status<std::string> remove_at_position(WriteTransaction& txn, TextPosition& position, uint32_t count)
		{
			Store& store = txn.store();
			const OffsetKind kind = store.options.offset_kind;
			Item* start = position.right;
			std::optional<AttributeMap> start_attributes;
			if (position.current_attributes)
			{
				start_attributes = *position.current_attributes;
			}
			uint32_t remaining = count;
			while (position.right && remaining > 0)
			{
				Item* right = position.right;
				if (!right->is_deleted() && is_text_content(right))
				{
					const uint32_t length = right->content.len(kind);
					if (remaining < length)
					{
						// Splits so that this item holds only the part to delete. Example:
						// removing 4 units from a string of 10 cuts it at 4, and the last 6 stay
						// as a separate live item.
						store::split_item_in_list(store, *right, to_clock_units(right, remaining, kind));
						remaining = 0;
					}
					else
					{
						remaining -= length;
					}
					txn.mark_item_deleted(right);
				}
				item_position_forward(position);
			}
			if (remaining > 0)
			{
				return fail("Couldn't remove " + std::to_string(count) + " elements from an array. Only " + std::to_string(count - remaining) + " of them were successfully removed.");
			}
			// Format items around the removed content may have lost their purpose. They are tidied
			// up only when attributes were tracked at both ends, as they are during apply_delta.
			if (start && start_attributes && position.current_attributes)
			{
				AttributeMap& current = *position.current_attributes;
				Item* end = position.right;
				// The search goes on through the format items behind the range up to the next
				// string or embedded value, so that current holds what applies to that content.
				while (end && !end->content.is(ContentKind::String) && !end->content.is(ContentKind::Embed))
				{
					if (!end->is_deleted() && end->content.is(ContentKind::Format))
					{
						const FormatContent& format = end->content.format_content();
						update_current_attributes(current, format.key, format.value);
					}
					end = end->right;
				}
				for (Item* item = start; item && item != end; item = item->right)
				{
					if (item->is_deleted() || !item->content.is(ContentKind::Format))
					{
						continue;
					}
					const FormatContent& format = item->content.format_content();
					const Any end_value = attribute_or_null(&current, format.key);
					const Any start_value = attribute_or_null(&*start_attributes, format.key);
					// A format item stays only if it sets the value in force at the end and that
					// value differs from the one at the start. Example: when all text between bold
					// = true and bold = null is removed and bold was unset before, the first does
					// not match the end and the second changes nothing, so both are deleted.
					if (!(any::eq(format.value, end_value) && !any::eq(format.value, start_value)))
					{
						txn.mark_item_deleted(item);
					}
				}
			}
			return Ok{};
		}

		// Applies the attributes to the next count units. New values are written at the front,
		// format items for the same keys inside the range are deleted, and restore keeps track of
		// what has to apply again behind the range.
		void format_at_position(WriteTransaction& txn, TextPosition& position, uint32_t count, AttributeMap attributes)
		{
			Store& store = txn.store();
			const OffsetKind kind = store.options.offset_kind;
			skip_redundant_formats(position, attributes);
			AttributeMap restore = insert_format_items(txn, position, attributes);
			uint32_t remaining = count;
			while (Item* right = position.right)
			{
				// Once the count is used up, the walk still continues over deleted and format
				// items while something is left to restore, since a format item there can change
				// what has to be written.
				if (remaining == 0 && !(!restore.empty() && (right->is_deleted() || right->content.is(ContentKind::Format))))
				{
					break;
				}
				if (right->is_deleted())
				{
					item_position_forward(position);
					continue;
				}
				if (right->content.is(ContentKind::Format))
				{
					if (!attributes.empty())
					{
						const FormatContent& format = right->content.format_content();
						auto found = attributes.find(format.key);
						if (found != attributes.end())
						{
							if (any::eq(found->second, format.value))
							{
								restore.erase(format.key);
							}
							else
							{
								// The deleted item would have set this value for the content
								// behind the range, so it replaces the one noted earlier. Example:
								// bold = true laid over a range containing bold = false ends with
								// a new bold = false item.
								restore[format.key] = format.value;
							}
							txn.mark_item_deleted(right);
						}
					}
					item_position_forward(position);
					continue;
				}
				const uint32_t length = right->content.is(ContentKind::String) ? right->content.len(kind) : right->length;
				if (remaining >= length)
				{
					remaining -= length;
					item_position_forward(position);
					continue;
				}
				// The range ends inside this item, so it is cut there and the restoring format
				// items go between the two halves.
				Item* tail = store::split_item_in_list(store, *right, to_clock_units(right, remaining, kind));
				position.left = right;
				position.right = tail ? tail : right->right;
				break;
			}
			insert_restoring_formats(txn, position, std::move(restore));
		}

		// One position is carried through all operations, so each count is measured from where the
		// previous operation stopped.
		void apply_delta(WriteTransaction& txn, Branch* branch, std::vector<TextDeltaOp> delta)
		{
			TextPosition position(branch, nullptr, branch->start, 0);
			// Starts with an empty attribute map rather than none, which lets remove_at_position
			// tidy up format items.
			position.current_attributes = std::make_unique<AttributeMap>();
			for (TextDeltaOp& op : delta)
			{
				switch (op.kind)
				{
				case TextDeltaOp::Kind::Insert:
					if (op.value)
					{
						insert_with_attributes(txn, position, std::move(*op.value), op.attributes ? std::move(*op.attributes) : AttributeMap());
					}
					break;
				case TextDeltaOp::Kind::Delete:
					if (!remove_at_position(txn, position, op.count))
					{
						// A delete reaching past the end stops the list: earlier operations stay
						// applied and later ones are not carried out.
						return;
					}
					break;
				case TextDeltaOp::Kind::Retain:
					format_at_position(txn, position, op.count, op.attributes ? std::move(*op.attributes) : AttributeMap());
					break;
				}
			}
		}

		// Gathers neighbouring strings into one chunk until a format item or an embedded value
		// comes up. Example: "He", "llo", bold = true, "!" gives "Hello" without attributes and
		// "!" with bold.
		std::vector<TextChunk> diff_chunks(const Item* first)
		{
			std::vector<TextChunk> chunks;
			std::string buffer;
			AttributeMap current;
			auto snapshot = [&current]() -> std::optional<AttributeMap> {
				if (current.empty())
				{
					return std::nullopt;
				}
				return current;
			};
			auto flush = [&] {
				if (!buffer.empty())
				{
					chunks.push_back({Value(Any::string(buffer)), snapshot()});
					buffer.clear();
				}
			};
			for (const Item* item = first; item; item = item->right)
			{
				if (item->is_deleted())
				{
					continue;
				}
				switch (item->content.kind())
				{
				case ContentKind::String:
					buffer += item->content.text();
					break;
				case ContentKind::Format:
					// The collected text is written out before the attributes change, because it
					// belongs to the old ones.
					flush();
					update_current_attributes(current, item->content.format_content().key, item->content.format_content().value);
					break;
				case ContentKind::Embed:
				case ContentKind::Type:
					flush();
					if (std::optional<Value> value = block::content_first_value(item->content))
					{
						chunks.push_back({std::move(*value), snapshot()});
					}
					break;
				default:
					break;
				}
			}
			flush();
			return chunks;
		}
	}

	// Read from the count kept on the branch, without walking the items.
	uint32_t TextRef::len() const
	{
		return target->content_len;
	}

	std::string TextRef::get_string(const Transaction&) const
	{
		std::string out;
		for (const Item* item = target->start; item; item = item->right)
		{
			// Embedded values and nested types leave no trace in the result, so its length can be
			// smaller than len.
			if (!item->is_deleted() && item->content.is(ContentKind::String))
			{
				out += item->content.text();
			}
		}
		return out;
	}

	void TextRef::insert(WriteTransaction& txn, uint32_t index, std::string_view text) const
	{
		if (text.empty())
		{
			return;
		}
		const OffsetKind kind = txn.store().options.offset_kind;
		TextPosition position = text::find_position(txn, target, index);
		// Stepping over deleted items puts the new text directly before the next live item or at
		// the end.
		while (position.right && position.right->is_deleted())
		{
			text::item_position_forward(position);
		}
		if (position.left && live_countable(position.left))
		{
			// The marker is taken as it would be beside a new item: at the left item's start.
			const uint32_t left_length = position.left->content.len(kind);
			// Typing on at the end of a live item can lengthen that item instead of creating one
			// for each insertion. If that is not possible, a new item is created below.
			if (txn.extend_left_text(position, text))
			{
				remember(target, position.left, position.index - left_length, kind);
				return;
			}
		}
		Item* item = txn.create_item_with_content(position, ItemContent::string(std::string(text)), {});
		if (item)
		{
			// If nothing stands to the left, the marker is placed on the new item itself.
			position.right = item;
			remember_position(target, position, kind);
		}
	}

	void TextRef::insert_with_attributes(WriteTransaction& txn, uint32_t index, std::string_view text, AttributeMap attributes) const
	{
		if (text.empty())
		{
			return;
		}
		TextPosition position = text::find_position(txn, target, index);
		text::insert_with_attributes(txn, position, InsertableValue(Any::string(text)), std::move(attributes));
	}

	void TextRef::insert_embed(WriteTransaction& txn, uint32_t index, InsertableValue value, AttributeMap attributes) const
	{
		TextPosition position = text::find_position(txn, target, index);
		text::insert_with_attributes(txn, position, std::move(value), std::move(attributes));
	}

	Status<std::string> TextRef::remove_range(WriteTransaction& txn, uint32_t index, uint32_t count) const
	{
		if (count == 0)
		{
			return Ok{};
		}
		const OffsetKind kind = txn.store().options.offset_kind;
		TextPosition position = text::find_position(txn, target, index);
		// The first item and its index are noted now, since removing moves the position onwards.
		Item* start = position.right;
		const uint32_t at = position.index;
		Status<std::string> removed = text::remove_at_position(txn, position, count);
		// The first removed item starts where the removal did and counts nothing now.
		remember(target, start, at, kind);
		return removed;
	}

	void TextRef::format(WriteTransaction& txn, uint32_t index, uint32_t count, AttributeMap attributes) const
	{
		TextPosition position = text::find_position(txn, target, index);
		text::format_at_position(txn, position, count, std::move(attributes));
	}

	void TextRef::apply_delta(WriteTransaction& txn, std::vector<TextDeltaOp> delta) const
	{
		text::apply_delta(txn, target, std::move(delta));
	}

	std::vector<TextChunk> TextRef::chunks() const
	{
		return text::diff_chunks(target->start);
	}

	// Registers on the shallow list, which is created the first time someone subscribes.
	Subscription TextRef::observe(std::function<void(WriteTransaction&, Event&)> callback) const
	{
		return get_or_create(observers_of(target).shallow).subscribe(std::move(callback));
	}
}
