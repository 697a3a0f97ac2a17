// The payload of an item: ten kinds, with their lengths, cuts, joins and wire form.
#pragma once

#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/DocOptions.h"
#include "CrdtLib/wefta/Move.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <boost/container/small_vector.hpp>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace wefta
{
	struct Branch;
	class ColumnUpdateEncoder;

	enum class ContentKind : uint8_t
	{
		Any,
		Binary,
		Deleted,
		Doc,
		Json,
		Embed,
		Format,
		String,
		Type,
		Move,
	};

	using AnyList = boost::container::small_vector<Any, 1>;

	struct BinaryContent
	{
		// A buffer value, so reading it shares the bytes.
		Any bytes;
	};

	struct DeletedContent
	{
		uint32_t length = 0;
	};

	struct DocContent
	{
		Doc doc;
		// Set on integration: the document that holds this one.
		std::weak_ptr<DocState> parent;
	};

	struct JsonContent
	{
		std::vector<std::string> values;
	};

	struct EmbedContent
	{
		Any value;
	};

	struct FormatContent
	{
		SharedString key;
		Any value;
	};

	struct StringContent
	{
		std::string text;
		// All bytes below 0x80: bytes, UTF-16 units and characters then count alike.
		bool ascii = false;
	};

	class ItemContent
	{
	public:
		ItemContent();
		ItemContent(ItemContent&&) noexcept;
		ItemContent& operator=(ItemContent&&) noexcept;
		~ItemContent();

		static ItemContent any(AnyList values);
		static ItemContent binary(Any bytes);
		static ItemContent deleted(uint32_t length);
		static ItemContent doc(Doc doc);
		static ItemContent json(std::vector<std::string> values);
		static ItemContent embed(Any value);
		static ItemContent format(SharedString key, Any value);
		static ItemContent string(std::string text);
		static ItemContent type(std::unique_ptr<Branch> branch);
		static ItemContent move(std::unique_ptr<Move> move);

		ContentKind kind() const { return static_cast<ContentKind>(storage.index()); }
		bool is(ContentKind k) const { return kind() == k; }
		// The content reference number written in the low bits of an item's info byte.
		uint8_t content_ref() const;
		bool is_countable() const;
		// Length in clock units: values, UTF-16 code units of a text, or the deleted count.
		uint32_t clock_len() const;
		// Length in the given offset kind (`block::content_len`).
		uint32_t len(OffsetKind kind) const;

		// Cuts at a clock offset: this keeps the left part and the right part is returned; none for
		// the kinds that cannot be cut (`block::split_content`).
		std::optional<ItemContent> split(uint32_t offset);
		// Appends the right content when both are of a kind that joins (`block::try_merge_content`);
		// the right content is consumed on success.
		bool try_merge(ItemContent& right);
		// Appends text to a string content as joining a string content of it would; returns the
		// text's length in clock units.
		uint32_t append_text(std::string_view more);

		// Writes the payload of the clock range start..end, inclusive (`block::encode_content_v1`).
		void encode(ByteBuffer& out, uint32_t start, uint32_t end) const;
		void encode_v2(ColumnUpdateEncoder& out, uint32_t start, uint32_t end) const;
		// Reads the content for the reference in the info byte's low four bits.
		static ItemContent decode(Cursor& in, uint8_t info);
		// The same, built in place.
		void decode_into(Cursor& in, uint8_t info);

		AnyList& any_values() { return std::get<AnyList>(storage); }
		const AnyList& any_values() const { return std::get<AnyList>(storage); }
		const Any& binary_bytes() const { return std::get<BinaryContent>(storage).bytes; }
		uint32_t deleted_length() const { return std::get<DeletedContent>(storage).length; }
		DocContent& doc_content() { return std::get<DocContent>(storage); }
		const DocContent& doc_content() const { return std::get<DocContent>(storage); }
		const std::vector<std::string>& json_values() const { return std::get<JsonContent>(storage).values; }
		const Any& embed_value() const { return std::get<EmbedContent>(storage).value; }
		const FormatContent& format_content() const { return std::get<FormatContent>(storage); }
		const std::string& text() const { return std::get<StringContent>(storage).text; }
		bool is_ascii_text() const { return std::get<StringContent>(storage).ascii; }
		// A count of bytes from the start of a string content in UTF-16 units; a count that ends
		// inside a character takes the whole character.
		uint32_t units_of_bytes(uint32_t bytes) const;
		Branch* branch() const { return std::get<std::unique_ptr<Branch>>(storage).get(); }
		std::unique_ptr<Branch> take_branch();
		Move& move_content() const { return *std::get<std::unique_ptr<Move>>(storage); }

	private:
		using Storage = std::variant<AnyList, BinaryContent, DeletedContent, DocContent, JsonContent, EmbedContent, FormatContent,
			StringContent, std::unique_ptr<Branch>, std::unique_ptr<Move>>;
		template <class T, class... Args>
		explicit ItemContent(std::in_place_type_t<T> tag, Args&&... args) : storage(tag, std::forward<Args>(args)...)
		{
		}

		Storage storage;
	};
}
