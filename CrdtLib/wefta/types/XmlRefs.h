// XML elements, fragments and texts and their markup.
#pragma once

#include <string>

namespace wefta
{
	struct Branch;
	class Transaction;

	namespace xml
	{
		// The markup of an element, a fragment or an XML text.
		std::string to_string(const Transaction& txn, const Branch& branch);
	}
}
