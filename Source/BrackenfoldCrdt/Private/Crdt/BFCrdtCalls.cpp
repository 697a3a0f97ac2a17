/*
 * Wraps the library's C calls so that null branches, missing outputs and read-only transactions
 * give an empty result instead of reaching the library. Reads return an owning FOutput, which the
 * Read functions turn into a branch pointer or an optional value. Writes go ahead only in a write
 * transaction. StepInto combines the reads to follow one path segment, and PutEmpty and
 * InsertEmpty pair a write with a read to hand back the new container.
 */
#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"

namespace BFCrdtCalls
{
	FOutput MapGet(const CrdtBranch* Map, const CrdtTxn* Txn, std::string_view Key)
	{
		if (Map == nullptr || Txn == nullptr)
		{
			return nullptr;
		}
		// The library takes a terminated C string, which a string_view need not be; a key with a
		// zero byte inside would be cut there.
		const std::string KeyText(Key);
		return FOutput(crdt_map_get(Map, Txn, KeyText.c_str()));
	}

	FOutput ArrayGet(const CrdtBranch* Array, const CrdtTxn* Txn, uint32_t Index)
	{
		if (Array == nullptr || Txn == nullptr)
		{
			return nullptr;
		}
		return FOutput(crdt_array_get(Array, Txn, Index));
	}

	CrdtBranch* ReadMap(const CrdtOutput* Output)
	{
		return Output != nullptr ? crdt_output_read_map(Output) : nullptr;
	}

	CrdtBranch* ReadArray(const CrdtOutput* Output)
	{
		return Output != nullptr ? crdt_output_read_array(Output) : nullptr;
	}

	std::optional<double> ReadNumber(const CrdtOutput* Output)
	{
		if (Output == nullptr)
		{
			return std::nullopt;
		}
		// Floats and integers are read by separate calls, so both are tried. Integers beyond 2^53
		// lose precision as a double: 9007199254740993 becomes 9007199254740992.
		if (const double* Number = crdt_output_read_float(Output))
		{
			return *Number;
		}
		if (const int64_t* Integer = crdt_output_read_int(Output))
		{
			return static_cast<double>(*Integer);
		}
		return std::nullopt;
	}

	std::optional<std::string> ReadString(const CrdtOutput* Output)
	{
		const char* Text = Output != nullptr ? crdt_output_read_string(Output) : nullptr;
		// The text is copied, so the result does not depend on how long the output lives. An empty
		// text is still a value, unlike nullopt.
		return Text != nullptr ? std::optional<std::string>(Text) : std::nullopt;
	}

	FPathStep StepInto(const CrdtBranch* Current, bool bCurrentIsMap, const FBFCrdtPathSegment& Segment, const CrdtTxn* Txn)
	{
		FOutput Found;
		// A key only fits a map and an index only an array. On a mismatch, or an index that is
		// negative or unset, Found stays null and the step comes back with a null branch.
		if (Segment.Kind == FBFCrdtPathSegment::KeyKind && bCurrentIsMap)
		{
			Found = MapGet(Current, Txn, Segment.Key.value_or(std::string()));
		}
		else if (Segment.Kind == FBFCrdtPathSegment::IndexKind && !bCurrentIsMap && Segment.Index.value_or(-1) >= 0)
		{
			Found = ArrayGet(Current, Txn, static_cast<uint32_t>(*Segment.Index));
		}
		if (CrdtBranch* Map = ReadMap(Found.get()))
		{
			// The branch is used after Found has been released, so callers rely on it living on
			// without the output.
			return FPathStep{Map, true};
		}
		// A plain value such as a number is neither map nor array, so it also gives a null branch
		// and ends the caller's walk.
		return FPathStep{ReadArray(Found.get()), false};
	}

	std::optional<bool> ReadBool(const CrdtOutput* Output)
	{
		const bool* Flag = Output != nullptr ? crdt_output_read_bool(Output) : nullptr;
		// A stored false comes back as an optional holding false, so callers must test for
		// presence before the value.
		return Flag != nullptr ? std::optional<bool>(*Flag) : std::nullopt;
	}

	void MapInsert(CrdtBranch* Map, FBFCrdtTransaction& Transaction, std::string_view Key, const CrdtInput& Value)
	{
		if (Map == nullptr || !Transaction.IsWrite())
		{
			return;
		}
		const std::string KeyText(Key);
		crdt_map_insert(Map, Transaction.Get(), KeyText.c_str(), &Value);
	}

	namespace
	{
		CrdtBranch* PutEmpty(CrdtBranch* Map, FBFCrdtTransaction& Transaction, std::string_view Key, const CrdtInput& Empty, bool bMap)
		{
			if (Map == nullptr || !Transaction.IsWrite())
			{
				return nullptr;
			}
			const std::string KeyText(Key);
			crdt_map_insert(Map, Transaction.Get(), KeyText.c_str(), &Empty);
			// The insert hands back no branch, so the new container is read from the key just
			// written, in the same transaction.
			const FOutput Stored(crdt_map_get(Map, Transaction.Get(), KeyText.c_str()));
			return bMap ? ReadMap(Stored.get()) : ReadArray(Stored.get());
		}

		CrdtBranch* InsertEmpty(CrdtBranch* Array, FBFCrdtTransaction& Transaction, uint32_t Index, const CrdtInput& Empty, bool bMap)
		{
			// An index equal to the length appends: an array of 3 accepts index 3 and refuses 4.
			if (Array == nullptr || !Transaction.IsWrite() || Index > crdt_array_len(Array))
			{
				return nullptr;
			}
			crdt_array_insert_range(Array, Transaction.Get(), Index, &Empty, 1);
			// One element went in at Index, so the same index now finds it.
			const FOutput Stored(crdt_array_get(Array, Transaction.Get(), Index));
			return bMap ? ReadMap(Stored.get()) : ReadArray(Stored.get());
		}
	}

	CrdtBranch* PutEmptyMap(CrdtBranch* Map, FBFCrdtTransaction& Transaction, std::string_view Key)
	{
		// The temporary input lives until PutEmpty returns, long enough for the pointer passed to
		// the library.
		return PutEmpty(Map, Transaction, Key, crdt_input_map(nullptr, nullptr, 0), true);
	}

	CrdtBranch* PutEmptyArray(CrdtBranch* Map, FBFCrdtTransaction& Transaction, std::string_view Key)
	{
		return PutEmpty(Map, Transaction, Key, crdt_input_array(nullptr, 0), false);
	}

	CrdtBranch* InsertEmptyMap(CrdtBranch* Array, FBFCrdtTransaction& Transaction, uint32_t Index)
	{
		return InsertEmpty(Array, Transaction, Index, crdt_input_map(nullptr, nullptr, 0), true);
	}

	CrdtBranch* InsertEmptyArray(CrdtBranch* Array, FBFCrdtTransaction& Transaction, uint32_t Index)
	{
		return InsertEmpty(Array, Transaction, Index, crdt_input_array(nullptr, 0), false);
	}

	void ArrayInsert(CrdtBranch* Array, FBFCrdtTransaction& Transaction, uint32_t Index, const CrdtInput* Values, uint32_t Count)
	{
		// The same index limit as in InsertEmpty; a refused insert is silent, so a caller that
		// must know has to check the length first. Values must hold at least Count inputs.
		if (Array == nullptr || !Transaction.IsWrite() || Count == 0 || Index > crdt_array_len(Array))
		{
			return;
		}
		crdt_array_insert_range(Array, Transaction.Get(), Index, Values, Count);
	}

	bool MapRemove(CrdtBranch* Map, FBFCrdtTransaction& Transaction, std::string_view Key)
	{
		if (Map == nullptr || !Transaction.IsWrite())
		{
			// False here means that nothing was attempted; otherwise the library's own answer is
			// returned.
			return false;
		}
		const std::string KeyText(Key);
		return crdt_map_remove(Map, Transaction.Get(), KeyText.c_str());
	}
}
