// A value to insert: a plain value, or a preliminary shared type carrying the content it starts
// with, a sub-document or a weak link. Inserting is two steps: the value becomes item content and a
// remainder; once the item is integrated, the remainder fills the new shared type.
#pragma once

#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/ItemContent.h"
#include "CrdtLib/wefta/LinkSource.h"
#include "CrdtLib/wefta/SharedString.h"
#include "CrdtLib/wefta/TextPosition.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace wefta
{
	struct Branch;
	class WriteTransaction;
	class InsertableValue;

	// One step of a text change list.
	struct TextDeltaOp
	{
		enum class Kind : uint8_t
		{
			Insert,
			Delete,
			Retain,
		};

		Kind kind = Kind::Insert;
		std::shared_ptr<InsertableValue> value;
		uint32_t count = 0;
		std::optional<AttributeMap> attributes;

		static TextDeltaOp insert(InsertableValue value, std::optional<AttributeMap> attributes = std::nullopt);
		static TextDeltaOp remove(uint32_t count) { return {Kind::Delete, nullptr, count, std::nullopt}; }
		static TextDeltaOp retain(uint32_t count, std::optional<AttributeMap> attributes = std::nullopt)
		{
			return {Kind::Retain, nullptr, count, std::move(attributes)};
		}
	};

	using XmlAttributes = std::vector<std::pair<SharedString, std::string>>;

	class InsertableValue
	{
	public:
		enum class Kind : uint8_t
		{
			Plain,
			Text,
			Array,
			Map,
			XmlElement,
			XmlFragment,
			XmlText,
			SubDoc,
			WeakLink,
		};

		InsertableValue() = default;
		InsertableValue(Any value) : kind_(Kind::Plain), plain(std::move(value)) {}

		static InsertableValue text(std::vector<TextDeltaOp> delta);
		static InsertableValue array(std::vector<InsertableValue> values);
		static InsertableValue map(std::vector<std::pair<SharedString, InsertableValue>> entries);
		static InsertableValue xml_element(SharedString tag, XmlAttributes attributes, std::vector<InsertableValue> children);
		static InsertableValue xml_fragment(std::vector<InsertableValue> children);
		static InsertableValue xml_text(std::vector<TextDeltaOp> delta, XmlAttributes attributes);
		static InsertableValue sub_doc(Doc doc);
		static InsertableValue weak_link(std::shared_ptr<LinkSource> source);

		Kind kind() const { return kind_; }
		const Any& as_plain() const { return plain; }

		// Content for the new item and the remainder that fills it (`input::into_content`).
		std::pair<ItemContent, std::optional<InsertableValue>> into_content();
		// Fills the integrated shared type from the remainder (`input::integrate_prelim`).
		void integrate_prelim(WriteTransaction& txn, Branch* branch);

		Kind kind_ = Kind::Plain;
		Any plain;
		SharedString tag;
		std::vector<TextDeltaOp> delta;
		std::vector<InsertableValue> children;
		std::vector<std::pair<SharedString, InsertableValue>> entries;
		XmlAttributes attributes;
		std::optional<Doc> doc;
		std::shared_ptr<LinkSource> link;
	};
}
