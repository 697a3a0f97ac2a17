/*
 * Holds the payload of an item as one of ten alternatives and measures, cuts, joins, writes and
 * reads it. Offsets and lengths count clock units: list elements, deleted units or UTF-16 units of
 * text, while the remaining kinds are one unit long. Text carries a flag for pure ASCII, where a
 * byte is a unit, so that measuring and cutting can skip the UTF-16 scan; every change to the text
 * must keep the flag true to it. encode and decode_into are a pair and must agree on the order and
 * form of the fields, while encode_v2 writes the same contents to a column encoder.
 */
#include "CrdtLib/wefta/ItemContent.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Utf16.h"
#include "CrdtLib/wefta/encoding/AnyCodec.h"
#include "CrdtLib/wefta/updates/ColumnUpdateEncoder.h"

#include <algorithm>

namespace wefta
{
	namespace
	{
		// The part of a text between two UTF-16 offsets; cuts inside a pair as `utf16::split` does.
		std::string utf16_slice(std::string_view text, uint32_t start, uint32_t count)
		{
			// The second cut counts from the start of the rest, not of the whole text. For an "a",
			// an emoji of two units and a "b", start 1 and count 2 give the emoji alone.
			std::string rest = start > 0 ? utf16::split(text, start).second : std::string(text);
			return utf16::split(rest, count).first;
		}
	}

	// A default content is a deleted run. decode starts from it and returns it unchanged when the
	// kind is unknown or a sub-document cannot be read.
	ItemContent::ItemContent() : storage(std::in_place_type<DeletedContent>) {}
	ItemContent::ItemContent(ItemContent&&) noexcept = default;
	ItemContent& ItemContent::operator=(ItemContent&&) noexcept = default;
	// Destroying the held unique_ptr needs the complete Branch type, which Branch.h supplies here.
	ItemContent::~ItemContent() = default;

	ItemContent ItemContent::any(AnyList values) { return ItemContent(std::in_place_type<AnyList>, std::move(values)); }
	ItemContent ItemContent::binary(Any bytes) { return ItemContent(std::in_place_type<BinaryContent>, BinaryContent{std::move(bytes)}); }
	ItemContent ItemContent::deleted(uint32_t length) { return ItemContent(std::in_place_type<DeletedContent>, DeletedContent{length}); }
	// The parent stays empty until integration sets it from the transaction's document.
	ItemContent ItemContent::doc(Doc doc) { return ItemContent(std::in_place_type<DocContent>, DocContent{std::move(doc), {}}); }
	ItemContent ItemContent::json(std::vector<std::string> values) { return ItemContent(std::in_place_type<JsonContent>, JsonContent{std::move(values)}); }
	ItemContent ItemContent::embed(Any value) { return ItemContent(std::in_place_type<EmbedContent>, EmbedContent{std::move(value)}); }
	ItemContent ItemContent::format(SharedString key, Any value) { return ItemContent(std::in_place_type<FormatContent>, FormatContent{std::move(key), std::move(value)}); }
	ItemContent ItemContent::string(std::string text)
	{
		// Checked before the text is moved into the content.
		const bool ascii = utf16::is_ascii(text);
		return ItemContent(std::in_place_type<StringContent>, StringContent{std::move(text), ascii});
	}

	// Expects string content; std::get throws for another kind. In ASCII text a count past the end
	// is cut to the size, so 10 bytes of "abc" are 3 units.
	uint32_t ItemContent::units_of_bytes(uint32_t bytes) const
	{
		const StringContent& content = std::get<StringContent>(storage);
		if (content.ascii)
		{
			return std::min<uint32_t>(bytes, static_cast<uint32_t>(content.text.size()));
		}
		return utf16::units_of_bytes(content.text, bytes);
	}
	ItemContent ItemContent::type(std::unique_ptr<Branch> branch) { return ItemContent(std::in_place_type<std::unique_ptr<Branch>>, std::move(branch)); }
	ItemContent ItemContent::move(std::unique_ptr<Move> move) { return ItemContent(std::in_place_type<std::unique_ptr<Move>>, std::move(move)); }

	// The content stays of kind Type but holds a null pointer, so it must not be encoded or read
	// as a branch afterwards.
	std::unique_ptr<Branch> ItemContent::take_branch()
	{
		return std::move(std::get<std::unique_ptr<Branch>>(storage));
	}

	uint8_t ItemContent::content_ref() const
	{
		// The position in this table is the position of the alternative in storage, so the two
		// orders must change together. The numbers are the ones decode_into switches on.
		static constexpr uint8_t refs[] = {8, 3, 1, 9, 2, 5, 6, 4, 7, 11};
		return refs[storage.index()];
	}

	// create_item turns this into the ItemCountable flag. Kinds answered with false still take up
	// clocks but add nothing to the lengths of their parent.
	bool ItemContent::is_countable() const
	{
		switch (kind())
		{
		case ContentKind::Deleted:
		case ContentKind::Format:
		case ContentKind::Move:
			return false;
		default:
			return true;
		}
	}

	// An empty list, an empty text or a deleted run of 0 gives 0, which create_item refuses.
	uint32_t ItemContent::clock_len() const
	{
		switch (kind())
		{
		case ContentKind::Any:
			return static_cast<uint32_t>(any_values().size());
		case ContentKind::Json:
			return static_cast<uint32_t>(json_values().size());
		case ContentKind::Deleted:
			return deleted_length();
		case ContentKind::String:
		{
			const StringContent& content = std::get<StringContent>(storage);
			return content.ascii ? static_cast<uint32_t>(content.text.size()) : utf16::length(content.text);
		}
		default:
			return 1;
		}
	}

	// Only text differs by offset kind: "é" is 1 clock unit but 2 bytes in UTF-8.
	uint32_t ItemContent::len(OffsetKind offset_kind) const
	{
		if (kind() == ContentKind::String && offset_kind == OffsetKind::Bytes)
		{
			return static_cast<uint32_t>(text().size());
		}
		return clock_len();
	}

	// This content keeps the units before the offset and the rest is returned. The caller updates
	// the item's length and id.
	std::optional<ItemContent> ItemContent::split(uint32_t offset)
	{
		switch (kind())
		{
		case ContentKind::Any:
		{
			AnyList& values = any_values();
			if (offset > values.size())
			{
				defect("Defect: slice index out of range");
			}
			// The tail is moved out first and its emptied slots are erased after. An offset equal
			// to the size gives an empty right part.
			AnyList right(std::make_move_iterator(values.begin() + offset), std::make_move_iterator(values.end()));
			values.erase(values.begin() + offset, values.end());
			return ItemContent::any(std::move(right));
		}
		case ContentKind::Json:
		{
			std::vector<std::string>& values = std::get<JsonContent>(storage).values;
			if (offset > values.size())
			{
				defect("Defect: slice index out of range");
			}
			std::vector<std::string> right(std::make_move_iterator(values.begin() + offset), std::make_move_iterator(values.end()));
			values.erase(values.begin() + offset, values.end());
			return ItemContent::json(std::move(right));
		}
		case ContentKind::Deleted:
		{
			DeletedContent& d = std::get<DeletedContent>(storage);
			// Needs an offset no larger than the length, since the subtraction is unsigned;
			// split_item passes only offsets inside the item. A run of 7 cut at 3 becomes 3 and 4.
			const uint32_t right = d.length - offset;
			d.length = offset;
			return ItemContent::deleted(right);
		}
		case ContentKind::String:
		{
			StringContent& content = std::get<StringContent>(storage);
			std::string& s = content.text;
			if (content.ascii)
			{
				// Copied before the resize drops it. Both parts of an ASCII text are ASCII, so
				// neither is scanned again.
				std::string right = s.substr(offset);
				s.resize(offset);
				return ItemContent(std::in_place_type<StringContent>, StringContent{std::move(right), true});
			}
			auto [left, right] = utf16::split(s, offset);
			s = std::move(left);
			// A cut can leave a part that is pure ASCII: "ab" followed by an emoji, cut at 2,
			// leaves "ab" here. The right part gets its own flag in string().
			content.ascii = utf16::is_ascii(s);
			return ItemContent::string(std::move(right));
		}
		default:
			// These contents are one unit long and have no inner place to cut.
			return std::nullopt;
		}
	}

	// Appends the right content to this one. On false neither side has changed, which
	// try_merge_item relies on; on true the right content is spent and its item is to be dropped.
	bool ItemContent::try_merge(ItemContent& right)
	{
		if (kind() != right.kind())
		{
			return false;
		}
		switch (kind())
		{
		case ContentKind::Any:
		{
			AnyList& values = any_values();
			AnyList& more = right.any_values();
			values.insert(values.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
			more.clear();
			return true;
		}
		case ContentKind::Json:
		{
			std::vector<std::string>& values = std::get<JsonContent>(storage).values;
			std::vector<std::string>& more = std::get<JsonContent>(right.storage).values;
			values.insert(values.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
			more.clear();
			return true;
		}
		case ContentKind::Deleted:
			std::get<DeletedContent>(storage).length += right.deleted_length();
			return true;
		case ContentKind::String:
		{
			StringContent& content = std::get<StringContent>(storage);
			const StringContent& more = std::get<StringContent>(right.storage);
			content.text += more.text;
			// The joined text is ASCII only when both parts are, which needs no new scan.
			content.ascii = content.ascii && more.ascii;
			return true;
		}
		default:
			return false;
		}
	}

	// Scans just the added text and returns its length in UTF-16 units. The length kept in the
	// item is not changed here, so it must grow by the returned number.
	uint32_t ItemContent::append_text(std::string_view more)
	{
		StringContent& content = std::get<StringContent>(storage);
		const bool ascii = utf16::is_ascii(more);
		content.text += more;
		content.ascii = content.ascii && ascii;
		return ascii ? static_cast<uint32_t>(more.size()) : utf16::length(more);
	}

	// Writes the units from start to end, both included, so 2 to 4 is three units and start must
	// not exceed end. Contents of one unit ignore the range. The kind number is not written here,
	// though decode_into needs it as info.
	void ItemContent::encode(ByteBuffer& out, uint32_t start, uint32_t end) const
	{
		switch (kind())
		{
		case ContentKind::Deleted:
			out.write_var_uint(end - start + 1);
			break;
		case ContentKind::Json:
		{
			const std::vector<std::string>& values = json_values();
			out.write_var_uint(end - start + 1);
			for (uint32_t i = start; i <= end; ++i)
			{
				out.write_string(values[i]);
			}
			break;
		}
		case ContentKind::Any:
		{
			const AnyList& values = any_values();
			out.write_var_uint(end - start + 1);
			for (uint32_t i = start; i <= end; ++i)
			{
				encoding::write_any(out, values[i]);
			}
			break;
		}
		case ContentKind::Binary:
			out.write_buf(binary_bytes().as_buffer());
			break;
		case ContentKind::String:
		{
			const std::string& s = text();
			if (is_ascii_text())
			{
				// In ASCII text units are bytes, so a view of the range is enough and nothing is
				// copied.
				out.write_string(std::string_view(s).substr(start, end - start + 1));
			}
			else if (start == 0 && end + 1 == clock_len())
			{
				// The whole text goes out as it is, which spares the two cuts of utf16_slice.
				out.write_string(s);
			}
			else
			{
				out.write_string(utf16_slice(s, start, end - start + 1));
			}
			break;
		}
		case ContentKind::Embed:
			// Embedded and format values are written as JSON here, matching the read_json calls in
			// decode_into; encode_v2 uses write_any for both.
			encoding::write_json(out, embed_value());
			break;
		case ContentKind::Format:
			out.write_string(format_content().key.view());
			encoding::write_json(out, format_content().value);
			break;
		case ContentKind::Type:
			// Only the type is written. What the branch holds belongs to items of their own.
			branch()->type_ref.encode(out);
			break;
		case ContentKind::Doc:
			out.write_string(doc_content().doc.guid().view());
			encoding::write_any(out, doc::options_to_any(doc_content().doc.options()));
			break;
		case ContentKind::Move:
			move_content().encode(out);
			break;
		}
	}

	// Takes the same inclusive range as encode. Lengths, strings and format keys go through the
	// encoder's own calls, and the other values go to its rest buffer.
	void ItemContent::encode_v2(ColumnUpdateEncoder& out, uint32_t start, uint32_t end) const
	{
		switch (kind())
		{
		case ContentKind::Deleted:
			out.write_len(end - start + 1);
			break;
		case ContentKind::Json:
		{
			const std::vector<std::string>& values = json_values();
			out.write_len(end - start + 1);
			for (uint32_t i = start; i <= end; ++i)
			{
				out.write_string(values[i]);
			}
			break;
		}
		case ContentKind::Any:
		{
			const AnyList& values = any_values();
			out.write_len(end - start + 1);
			for (uint32_t i = start; i <= end; ++i)
			{
				encoding::write_any(out.rest(), values[i]);
			}
			break;
		}
		case ContentKind::Binary:
			out.rest().write_buf(binary_bytes().as_buffer());
			break;
		case ContentKind::String:
			out.write_string(utf16_slice(text(), start, end - start + 1));
			break;
		case ContentKind::Embed:
			encoding::write_any(out.rest(), embed_value());
			break;
		case ContentKind::Format:
			out.write_key(format_content().key.view());
			encoding::write_any(out.rest(), format_content().value);
			break;
		case ContentKind::Type:
			branch()->type_ref.encode_v2(out);
			break;
		case ContentKind::Doc:
			out.write_string(doc_content().doc.guid().view());
			encoding::write_any(out.rest(), doc::options_to_any(doc_content().doc.options()));
			break;
		case ContentKind::Move:
			move_content().encode(out.rest());
			break;
		}
	}

	// Returns a content even when reading fails, so the caller must check the cursor before using
	// it.
	ItemContent ItemContent::decode(Cursor& in, uint8_t info)
	{
		ItemContent content;
		content.decode_into(in, info);
		return content;
	}

	void ItemContent::decode_into(Cursor& in, uint8_t info)
	{
		// The low four bits choose the kind and the others are ignored here: 0x84 and 0x04 both
		// read a text.
		switch (info & 0x0F)
		{
		case 1:
			*this = ItemContent::deleted(in.read_var_u32());
			return;
		case 2:
		{
			const uint32_t count = in.read_var_u32();
			std::vector<std::string> values;
			// Every string takes at least its length byte.
			values.reserve(std::min<size_t>(count, in.remaining()));
			// Stopping at the first failed read keeps a count larger than the input from looping
			// on to its end.
			for (uint32_t i = 0; i < count && !in.failed(); ++i)
			{
				std::string_view s = in.read_string();
				// A string whose read failed is dropped, so the list holds only complete ones.
				if (!in.failed())
				{
					values.emplace_back(s);
				}
			}
			*this = ItemContent::json(std::move(values));
			return;
		}
		case 3:
		{
			std::span<const uint8_t> raw = in.read_buf();
			*this = ItemContent::binary(Any::buffer(raw));
			return;
		}
		case 4:
		{
			std::string_view text = in.read_string();
			// Built directly in storage, without a temporary ItemContent to move from.
			storage.emplace<StringContent>(StringContent{std::string(text), utf16::is_ascii(text)});
			return;
		}
		case 5:
			*this = ItemContent::embed(encoding::read_json(in));
			return;
		case 6:
		{
			SharedString key(in.read_string());
			Any value = encoding::read_json(in);
			*this = ItemContent::format(std::move(key), std::move(value));
			return;
		}
		case 7:
		{
			TypeRef type = TypeRef::decode(in);
			*this = ItemContent::type(std::make_unique<Branch>(std::move(type)));
			return;
		}
		case 8:
		{
			const uint32_t count = in.read_var_u32();
			// The list is filled in place. The reference is valid as long as storage is not given
			// another alternative.
			AnyList& values = storage.emplace<AnyList>();
			if (count > 1)
			{
				// The bytes left limit the reservation, so a count of a million with 20 bytes
				// remaining reserves 20 slots.
				values.reserve(std::min<size_t>(count, in.remaining()));
			}
			for (uint32_t i = 0; i < count && !in.failed(); ++i)
			{
				Any value = encoding::read_any(in);
				if (!in.failed())
				{
					values.push_back(std::move(value));
				}
			}
			return;
		}
		case 9:
		{
			SharedString guid(in.read_string());
			Any options = encoding::read_any(in);
			// Leaves before a document is created from options that were not fully read.
			if (in.failed())
			{
				return;
			}
			DocOptions parsed = doc::options_from_any(std::move(guid), options);
			// A document that loads automatically must also ask to be loaded, because integration
			// looks at should_load alone when it lists loaded sub-documents.
			parsed.should_load = parsed.should_load || parsed.auto_load;
			*this = ItemContent::doc(doc::new_with_options(std::move(parsed)));
			return;
		}
		case 11:
			*this = ItemContent::move(std::make_unique<Move>(Move::decode(in)));
			return;
		default:
			// Numbers without a case, such as 0 or 10, put the error in the cursor and leave the
			// content as it was.
			in.set_error(ReadError::unexpected_value());
			return;
		}
	}
}
