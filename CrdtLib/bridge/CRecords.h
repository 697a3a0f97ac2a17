#pragma once

// The library's side of the opaque records of the C interface.

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/Observer.h"
#include "CrdtLib/wefta/Transaction.h"
#include "CrdtLib/wefta/Value.h"
#include "CrdtLib/wefta/types/ArrayRef.h"

#include "kor_crdt.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The box whose address a document handle gives out as its document.
struct CrdtDoc
{
	wefta::Doc Doc;
};

// A transaction of the caller's, or, during a deep-observer call, the committing transaction
// lent to the callback.
struct CrdtTxn
{
	std::variant<wefta::ReadTransaction, wefta::WriteTransaction, wefta::WriteTransaction*> Txn;

	const wefta::Transaction& read() const
	{
		if (const auto* Read = std::get_if<wefta::ReadTransaction>(&Txn))
		{
			return *Read;
		}
		if (const auto* Write = std::get_if<wefta::WriteTransaction>(&Txn))
		{
			return *Write;
		}
		return **std::get_if<wefta::WriteTransaction*>(&Txn);
	}

	// None for a read transaction.
	wefta::WriteTransaction* write()
	{
		if (auto* Write = std::get_if<wefta::WriteTransaction>(&Txn))
		{
			return Write;
		}
		if (auto* Lent = std::get_if<wefta::WriteTransaction*>(&Txn))
		{
			return *Lent;
		}
		return nullptr;
	}
};

struct CrdtArrayIter
{
	CrdtArrayIter(const wefta::Transaction& Txn, wefta::Branch* Array) : Iterator(Txn, Array) {}

	wefta::ArrayIterator Iterator;
};

// The live entries as they stood when the iteration began; the map must not change meanwhile.
struct CrdtMapIter
{
	std::vector<std::pair<wefta::SharedString, wefta::Value>> Entries;
	std::size_t Next = 0;
};

struct CrdtSubscription
{
	wefta::Subscription Subscription;
};

namespace kor_crdt
{
inline wefta::Branch* branch_of(CrdtBranch* Branch)
{
	return reinterpret_cast<wefta::Branch*>(Branch);
}

inline wefta::Branch* branch_of(const CrdtBranch* Branch)
{
	return reinterpret_cast<wefta::Branch*>(const_cast<CrdtBranch*>(Branch));
}

inline CrdtBranch* c_branch(wefta::Branch* Branch)
{
	return reinterpret_cast<CrdtBranch*>(Branch);
}
}
