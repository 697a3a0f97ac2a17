// A handle to a text: a string with formatting and embedded values, held in items.
#pragma once

#include "CrdtLib/wefta/InsertableValue.h"

#include <string>
#include <vector>

namespace wefta
{
	struct Branch;
	class Transaction;
	class WriteTransaction;

	class TextRef
	{
	public:
		explicit TextRef(Branch* branch) : target(branch) {}
		Branch* branch() const { return target; }

		// The live strings, in order (`text::get_string`).
		std::string get_string(const Transaction& txn) const;

	private:
		Branch* target;
	};

	namespace text
	{
		// Applies a change list from the start of the text (`text::apply_delta`).
		void apply_delta(WriteTransaction& txn, Branch* branch, std::vector<TextDeltaOp> delta);
	}
}
