// The document-level observer lists that commit calls, and the observer lists of one branch.
#pragma once

#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/Observer.h"
#include "CrdtLib/wefta/StateVector.h"

#include <unordered_map>
#include <vector>

namespace wefta
{
	class WriteTransaction;
	class Event;
	struct DocState;

	// Passed by const reference to the transaction_cleanup observers, beside the transaction
	// itself.
	struct TransactionCleanupEvent
	{
		StateVector before_state;
		StateVector after_state;
		DeleteSet delete_set;
	};

	// Holds documents by value, in three separate lists.
	struct SubdocsEvent
	{
		std::vector<Doc> added;
		std::vector<Doc> removed;
		std::vector<Doc> loaded;
	};

	// The observe functions select a slot by member pointer. The two update slots have the same
	// type, so the compiler cannot catch one being used for the other.
	struct EventHandlers
	{
		ObserverSlot<WriteTransaction&, const TransactionCleanupEvent&> transaction_cleanup;
		ObserverSlot<WriteTransaction&> after_transaction;
		ObserverSlot<WriteTransaction&, const std::vector<uint8_t>&> update_v1;
		ObserverSlot<WriteTransaction&, const std::vector<uint8_t>&> update_v2;
		ObserverSlot<WriteTransaction&, const SubdocsEvent&> subdocs;
		// Triggered with the destroyed document after the handlers have left its store.
		ObserverSlot<WriteTransaction&, const Doc&> destroy;
	};
}
