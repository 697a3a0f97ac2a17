// The containers a write transaction fills, handed from one transaction of a document to the next
// so that a small transaction allocates nothing for them.
#pragma once

#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/Event.h"
#include "CrdtLib/wefta/Id.h"

#include <vector>

namespace wefta
{
	struct Branch;

	struct TransactionScratch
	{
		DeleteSet deletions;
		std::vector<Id> merge_candidates;
		std::vector<Branch*> visited_parents;
		ChangedTypes changed_types;
	};
}
