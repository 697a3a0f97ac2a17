// Small checked steps over the library's C interface, shared by the document archives. None hands
// the library a null branch or transaction.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtPathSegment.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace BFCrdtCalls
{
	struct FOutputDeleter
	{
		void operator()(CrdtOutput* Output) const { crdt_output_destroy(Output); }
	};
	// A value the caller frees as soon as it is read.
	using FOutput = std::unique_ptr<CrdtOutput, FOutputDeleter>;

	// The value under Key, or null.
	FOutput MapGet(const CrdtBranch* Map, const CrdtTxn* Txn, std::string_view Key);
	FOutput ArrayGet(const CrdtBranch* Array, const CrdtTxn* Txn, uint32_t Index);

	// The nested map or array an output holds, or null for any other kind. Branches belong to the
	// document, so they stay valid after the output is freed.
	CrdtBranch* ReadMap(const CrdtOutput* Output);
	CrdtBranch* ReadArray(const CrdtOutput* Output);

	// One step of a path walk from Current (a map when bCurrentIsMap, else an array): the nested map
	// or array under the segment's key or at its index. No branch when the segment is missing, of the
	// other kind, or names a value that is neither.
	struct FPathStep
	{
		CrdtBranch* Branch = nullptr;
		bool bIsMap = false;
	};
	FPathStep StepInto(const CrdtBranch* Current, bool bCurrentIsMap, const FBFCrdtPathSegment& Segment, const CrdtTxn* Txn);

	// A number stored as a float or an integer.
	std::optional<double> ReadNumber(const CrdtOutput* Output);
	std::optional<std::string> ReadString(const CrdtOutput* Output);
	std::optional<bool> ReadBool(const CrdtOutput* Output);

	// Writing; every one needs a write transaction and a branch.
	void MapInsert(CrdtBranch* Map, FBFCrdtTransaction& Transaction, std::string_view Key, const CrdtInput& Value);
	// A new empty map (array) under Key, replacing what was stored, and its branch.
	CrdtBranch* PutEmptyMap(CrdtBranch* Map, FBFCrdtTransaction& Transaction, std::string_view Key);
	CrdtBranch* PutEmptyArray(CrdtBranch* Map, FBFCrdtTransaction& Transaction, std::string_view Key);
	// A new empty map (array) inserted at Index of Array, and its branch.
	CrdtBranch* InsertEmptyMap(CrdtBranch* Array, FBFCrdtTransaction& Transaction, uint32_t Index);
	CrdtBranch* InsertEmptyArray(CrdtBranch* Array, FBFCrdtTransaction& Transaction, uint32_t Index);
	void ArrayInsert(CrdtBranch* Array, FBFCrdtTransaction& Transaction, uint32_t Index, const CrdtInput* Values, uint32_t Count);
	bool MapRemove(CrdtBranch* Map, FBFCrdtTransaction& Transaction, std::string_view Key);

	// Calls Visitor(Element) for every element, in order.
	template <typename VisitorType>
	void ForEachElement(const CrdtBranch* Array, const CrdtTxn* Txn, VisitorType&& Visitor)
	{
		if (Array == nullptr || Txn == nullptr)
		{
			return;
		}
		CrdtArrayIter* Iterator = crdt_array_iter(Array, Txn);
		while (CrdtOutput* Element = crdt_array_iter_next(Iterator))
		{
			const FOutput Owned(Element);
			Visitor(*Element);
		}
		crdt_array_iter_destroy(Iterator);
	}

	// Calls Visitor(Key, Value) for every live entry, in the library's order.
	template <typename VisitorType>
	void ForEachEntry(const CrdtBranch* Map, const CrdtTxn* Txn, VisitorType&& Visitor)
	{
		if (Map == nullptr || Txn == nullptr)
		{
			return;
		}
		CrdtMapIter* Iterator = crdt_map_iter(Map, Txn);
		while (CrdtMapEntry* Entry = crdt_map_iter_next(Iterator))
		{
			Visitor(std::string_view(Entry->key), Entry->value);
			crdt_map_entry_destroy(Entry);
		}
		crdt_map_iter_destroy(Iterator);
	}
}
