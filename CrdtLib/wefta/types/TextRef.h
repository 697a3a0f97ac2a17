// A handle to a text: a string with formatting and embedded values, held in items. Formatting is
// stored as formatting items between the characters.
#pragma once

#include "CrdtLib/wefta/Event.h"
#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/Observer.h"
#include "CrdtLib/wefta/Result.h"
#include "CrdtLib/wefta/TextPosition.h"
#include "CrdtLib/wefta/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wefta
{
	struct Branch;
	class Transaction;
	class WriteTransaction;

	// A run of equal formatting: a string, or one embedded value or shared type.
	struct TextChunk
	{
		Value value;
		std::optional<AttributeMap> attributes;
	};

	class TextRef
	{
	public:
		explicit TextRef(Branch* branch) : target(branch) {}
		Branch* branch() const { return target; }

		// Length in the document's offset kind.
		uint32_t len() const;
		// The live strings, in order (`text::get_string`).
		std::string get_string(const Transaction& txn) const;
		// `text::insert_str`: an index beyond the end appends.
		void insert(WriteTransaction& txn, uint32_t index, std::string_view text) const;
		void insert_with_attributes(WriteTransaction& txn, uint32_t index, std::string_view text, AttributeMap attributes) const;
		void insert_embed(WriteTransaction& txn, uint32_t index, InsertableValue value, AttributeMap attributes = {}) const;
		Status<std::string> remove_range(WriteTransaction& txn, uint32_t index, uint32_t count) const;
		void format(WriteTransaction& txn, uint32_t index, uint32_t count, AttributeMap attributes) const;
		void apply_delta(WriteTransaction& txn, std::vector<TextDeltaOp> delta) const;
		// `text::diff_chunks` from the first item.
		std::vector<TextChunk> chunks() const;

		Subscription observe(std::function<void(WriteTransaction&, Event&)> callback) const;

	private:
		Branch* target;
	};

	namespace text
	{
		TextPosition find_position(WriteTransaction& txn, Branch* branch, uint32_t index);
		Item* insert_with_attributes(WriteTransaction& txn, TextPosition& position, InsertableValue value, AttributeMap attributes);
		Status<std::string> remove_at_position(WriteTransaction& txn, TextPosition& position, uint32_t count);
		void format_at_position(WriteTransaction& txn, TextPosition& position, uint32_t count, AttributeMap attributes);
		// Applies a change list from the start of the text (`text::apply_delta`).
		void apply_delta(WriteTransaction& txn, Branch* branch, std::vector<TextDeltaOp> delta);
		std::vector<TextChunk> diff_chunks(const Item* first);
	}
}
