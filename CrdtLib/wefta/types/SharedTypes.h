// The plain and text forms of any shared type, by its kind.
#pragma once

#include "CrdtLib/wefta/Any.h"

#include <string>

namespace wefta
{
	struct Branch;
	class Transaction;

	namespace types
	{
		// Maps and arrays as their plain values, texts and XML as their text; weak links and types of
		// undefined kind as undefined (`Value::to_json`).
		Any branch_to_json(const Transaction& txn, const Branch& branch);
		// `Value::to_string` of a shared type.
		std::string branch_to_string(const Transaction& txn, const Branch& branch);
	}
}
