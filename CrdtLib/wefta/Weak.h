// Weak links: quoting a range of another shared type, and keeping the quoted items marked.
#pragma once

#include <string>

namespace wefta
{
	struct Branch;
	struct Item;
	struct LinkSource;
	class Transaction;
	class WriteTransaction;

	namespace weak
	{
		// Marks the quoted items of a newly integrated weak link.
		void materialize(LinkSource& source, WriteTransaction& txn, Branch* link);
		// A new item between two neighbours of which at least one is quoted joins their links.
		void join_links(WriteTransaction& txn, Item* item);
		// Withdraws a deleted weak link from every item it quoted.
		void unlink_all(LinkSource& source, WriteTransaction& txn, Branch* link);
		// The live text of the quoted range.
		std::string quoted_string(const Transaction& txn, const Branch& link);
	}
}
