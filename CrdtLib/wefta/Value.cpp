/*
 * Turns stored item content into values a reader can use, and reports a value's kind, plain form
 * and text. A Value is in one of three states: a sub-document, a shared type or a plain value; the
 * methods test for them in that order, so plain is used only when the other two are unset. The
 * block functions build such values from ItemContent: lists and strings can yield many, single
 * contents go through value_of_single, and other kinds yield none.
 */
#include "CrdtLib/wefta/Value.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Utf16.h"
#include "CrdtLib/wefta/types/SharedTypes.h"

namespace wefta
{
	namespace
	{
		// Covers the content kinds that hold exactly one value. The callers here select those
		// kinds first, so the default branch is just a fallback.
		Value value_of_single(const ItemContent& content)
		{
			switch (content.kind())
			{
			case ContentKind::Binary:
				return Value(content.binary_bytes());
			case ContentKind::Embed:
				return Value(content.embed_value());
			case ContentKind::Doc:
				return Value::of_doc(content.doc_content().doc);
			case ContentKind::Type:
				return Value::of_branch(content.branch());
			default:
				return Value();
			}
		}
	}

	// The numbers share one range: plain values pass on their own kind, the rest use ValueKind,
	// which starts at 9. A shared type with a tag not listed here reports Undefined (17).
	uint8_t Value::kind() const
	{
		if (sub_doc)
		{
			return static_cast<uint8_t>(ValueKind::SubDoc);
		}
		if (!shared)
		{
			return static_cast<uint8_t>(plain.kind());
		}
		switch (shared->type_ref.tag)
		{
		case TypeTag::Array: return static_cast<uint8_t>(ValueKind::Array);
		case TypeTag::Map: return static_cast<uint8_t>(ValueKind::Map);
		case TypeTag::Text: return static_cast<uint8_t>(ValueKind::Text);
		case TypeTag::XmlElement: return static_cast<uint8_t>(ValueKind::XmlElement);
		case TypeTag::XmlFragment: return static_cast<uint8_t>(ValueKind::XmlFragment);
		case TypeTag::XmlText: return static_cast<uint8_t>(ValueKind::XmlText);
		case TypeTag::WeakLink: return static_cast<uint8_t>(ValueKind::WeakLink);
		default: return static_cast<uint8_t>(ValueKind::Undefined);
		}
	}

	Any Value::to_json(const Transaction& txn) const
	{
		if (sub_doc)
		{
			// A sub-document is represented by its guid alone; its contents are not expanded.
			return Any::map({{SharedString("guid"), Any::string(sub_doc->guid())}});
		}
		if (!shared)
		{
			return plain;
		}
		return types::branch_to_json(txn, *shared);
	}

	std::string Value::to_string(const Transaction& txn) const
	{
		if (sub_doc)
		{
			return sub_doc->to_text();
		}
		if (!shared)
		{
			return any::to_text(plain);
		}
		return types::branch_to_string(txn, *shared);
	}

	namespace block
	{
		// Offset and max count elements: list entries, or whole characters for strings. With five
		// list values, offset 3 and max 10, two values are appended and 2 is returned. An offset
		// past the end appends nothing.
		size_t content_read(const ItemContent& content, uint32_t offset, std::vector<Value>& out, size_t max)
		{
			// The single-value kinds below append without looking at max, so zero has to be
			// handled here.
			if (max == 0)
			{
				return 0;
			}
			switch (content.kind())
			{
			case ContentKind::Any:
			{
				const AnyList& values = content.any_values();
				size_t n = 0;
				for (size_t i = offset; i < values.size() && n < max; ++i, ++n)
				{
					out.emplace_back(values[i]);
				}
				return n;
			}
			case ContentKind::Json:
			{
				const std::vector<std::string>& values = content.json_values();
				size_t n = 0;
				for (size_t i = offset; i < values.size() && n < max; ++i, ++n)
				{
					out.emplace_back(Any::string(values[i]));
				}
				return n;
			}
			case ContentKind::String:
			{
				const std::string& text = content.text();
				size_t pos = 0;
				// Characters vary from one to four bytes, so the start is found by stepping over
				// them one at a time. For "aéb" and offset 2 this skips 1 + 2 bytes and stops at
				// byte 3.
				for (uint32_t skipped = 0; skipped < offset && pos < text.size(); ++skipped)
				{
					pos += utf16::char_at(text, pos).bytes;
				}
				size_t n = 0;
				while (pos < text.size() && n < max)
				{
					const uint32_t length = utf16::char_at(text, pos).bytes;
					out.emplace_back(Any::string(std::string_view(text).substr(pos, length)));
					pos += length;
					++n;
				}
				return n;
			}
			case ContentKind::Binary:
			case ContentKind::Embed:
			case ContentKind::Doc:
			case ContentKind::Type:
				out.push_back(value_of_single(content));
				return 1;
			default:
				return 0;
			}
		}

		std::vector<Value> content_values(const ItemContent& content)
		{
			std::vector<Value> out;
			const uint32_t length = content.clock_len();
			out.reserve(length);
			const size_t read = content_read(content, 0, out, length);
			// A short read gives an empty list instead of a partial one, so callers never take
			// some of the values for all of them.
			if (read != length)
			{
				return {};
			}
			return out;
		}

		std::optional<Value> content_first_value(const ItemContent& content)
		{
			switch (content.kind())
			{
			case ContentKind::Any:
				if (content.any_values().empty())
				{
					return std::nullopt;
				}
				return Value(content.any_values().front());
			case ContentKind::Json:
				if (content.json_values().empty())
				{
					return std::nullopt;
				}
				return Value(Any::string(content.json_values().front()));
			case ContentKind::String:
				// A string comes back whole, unlike in content_read, which yields one value per
				// character.
				return Value(Any::string(content.text()));
			case ContentKind::Binary:
			case ContentKind::Embed:
			case ContentKind::Doc:
			case ContentKind::Type:
				return value_of_single(content);
			default:
				return std::nullopt;
			}
		}

		std::optional<Value> content_last_value(const ItemContent& content)
		{
			switch (content.kind())
			{
			case ContentKind::Any:
				if (content.any_values().empty())
				{
					return std::nullopt;
				}
				return Value(content.any_values().back());
			case ContentKind::Json:
				if (content.json_values().empty())
				{
					return std::nullopt;
				}
				return Value(Any::string(content.json_values().back()));
			default:
				// For strings and single-value contents the first and last value are the same.
				return content_first_value(content);
			}
		}
	}
}
