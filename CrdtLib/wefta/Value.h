// What reading a shared type yields: a plain value, a reference to a shared type, or a
// sub-document.
#pragma once

#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/ItemContent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wefta
{
	struct Branch;
	class Transaction;

	// Kinds 0 to 8 are the kinds of `Any`.
	enum class ValueKind : uint8_t
	{
		Text = 9,
		Array = 10,
		Map = 11,
		XmlElement = 12,
		XmlFragment = 13,
		XmlText = 14,
		SubDoc = 15,
		WeakLink = 16,
		Undefined = 17,
	};

	class Value
	{
	public:
		Value() = default;
		Value(Any value) : plain(std::move(value)) {}
		static Value of_branch(Branch* branch)
		{
			Value v;
			v.shared = branch;
			return v;
		}
		static Value of_doc(Doc doc)
		{
			Value v;
			v.sub_doc = std::move(doc);
			return v;
		}

		// 0 to 8 for plain values (the `Any` kinds), 9 to 17 otherwise.
		uint8_t kind() const;
		bool is_any() const { return !shared && !sub_doc; }
		bool is_branch() const { return shared != nullptr; }
		bool is_doc() const { return sub_doc.has_value(); }
		const Any& as_any() const { return plain; }
		Branch* as_branch() const { return shared; }
		const Doc& as_doc() const { return *sub_doc; }

		// The plain form: shared types become their plain form, a sub-document {"guid": ...}.
		Any to_json(const Transaction& txn) const;
		std::string to_string(const Transaction& txn) const;

	private:
		Any plain;
		Branch* shared = nullptr;
		std::optional<Doc> sub_doc;
	};

	namespace block
	{
		// Appends up to `max` values of the content from element offset `offset` (`block::content_read`);
		// returns how many were appended.
		size_t content_read(const ItemContent& content, uint32_t offset, std::vector<Value>& out, size_t max);
		// Every value, or an empty list when they cannot all be read (`block::content_values`).
		std::vector<Value> content_values(const ItemContent& content);
		std::optional<Value> content_first_value(const ItemContent& content);
		std::optional<Value> content_last_value(const ItemContent& content);
	}
}
