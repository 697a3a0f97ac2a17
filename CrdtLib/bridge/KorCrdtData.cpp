// The transaction, map and array functions of the C interface.
#include "CrdtLib/bridge/CRecords.h"
#include "CrdtLib/bridge/Fatal.h"
#include "CrdtLib/bridge/Utf8Check.h"
#include "CrdtLib/bridge/ValueConversion.h"
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/types/MapRef.h"

#include "kor_crdt.h"

#include <string>

using namespace kor_crdt;

namespace
{
template <class T>
T* require(T* Pointer, const char* Assertion)
{
	if (Pointer == nullptr)
	{
		fatal(Assertion);
	}
	return Pointer;
}

template <class T>
T* require_value(T* Pointer, const char* What)
{
	if (Pointer == nullptr)
	{
		fatal_missing(What);
	}
	return Pointer;
}

wefta::WriteTransaction& writeable(CrdtTxn& Txn)
{
	wefta::WriteTransaction* Write = Txn.write();
	if (Write == nullptr)
	{
		fatal("provided transaction was not writeable");
	}
	return *Write;
}

std::string_view utf8_key(const char* Key, const char* What)
{
	const std::string_view Text(Key);
	require_utf8(Text, What);
	return Text;
}

// A position the engine refuses (outside the array, a removal past its end) is the caller's fault.
void require_done(const wefta::Status<std::string>& Done)
{
	if (!Done)
	{
		fatal(Done.error());
	}
}

CrdtOutput* new_output(const wefta::Value& Value)
{
	return new CrdtOutput(output_from_value(Value));
}
}

extern "C" CrdtTxn* crdt_txn_begin_read(CrdtDoc* doc)
{
	return guard_c_call("crdt_txn_begin_read", [&]() -> CrdtTxn*
		{
			require(doc, "assertion failed: !doc.is_null()");
			auto Txn = wefta::doc::try_begin_read(doc->Doc);
			if (!Txn)
			{
				return nullptr;
			}
			return new CrdtTxn{std::move(*Txn)};
		});
}

extern "C" CrdtTxn* crdt_txn_begin_write(CrdtDoc* doc, uint32_t origin_len, const uint8_t* origin)
{
	return guard_c_call("crdt_txn_begin_write", [&]() -> CrdtTxn*
		{
			require(doc, "assertion failed: !doc.is_null()");
			std::optional<wefta::Origin> Origin;
			if (origin_len > 0)
			{
				require_value(origin, "the origin bytes");
				Origin = wefta::Origin(std::string_view(reinterpret_cast<const char*>(origin), origin_len));
			}
			auto Txn = wefta::doc::try_begin_write(doc->Doc, std::move(Origin));
			if (!Txn)
			{
				return nullptr;
			}
			return new CrdtTxn{std::move(*Txn)};
		});
}

extern "C" void crdt_txn_commit(CrdtTxn* txn)
{
	guard_c_call("crdt_txn_commit", [&]
		{
			require(txn, "assertion failed: !txn.is_null()");
			if (auto* Write = std::get_if<wefta::WriteTransaction>(&txn->Txn))
			{
				Write->commit();
			}
			delete txn;
		});
}

extern "C" CrdtBranch* crdt_doc_root_map(CrdtDoc* doc, const char* name)
{
	return guard_c_call("crdt_doc_root_map", [&]
		{
			require(doc, "assertion failed: !doc.is_null()");
			require(name, "assertion failed: !name.is_null()");
			const std::string_view Name = utf8_key(name, "the root name");
			auto Txn = wefta::doc::try_begin_write(doc->Doc);
			if (!Txn)
			{
				fatal(std::string("there's another active transaction at the moment: ") + wefta::txn_acquire_error_name(Txn.error()));
			}
			return c_branch(Txn->get_or_create_type(Name, wefta::TypeRef(wefta::TypeTag::Map)));
		});
}

extern "C" uint32_t crdt_array_len(const CrdtBranch* array)
{
	return guard_c_call("crdt_array_len", [&]
		{
			require(array, "assertion failed: !array.is_null()");
			return wefta::ArrayRef(branch_of(array)).len();
		});
}

extern "C" CrdtOutput* crdt_array_get(const CrdtBranch* array, const CrdtTxn* txn, uint32_t index)
{
	return guard_c_call("crdt_array_get", [&]() -> CrdtOutput*
		{
			require(array, "assertion failed: !array.is_null()");
			require_value(txn, "the transaction");
			const std::optional<wefta::Value> Element = wefta::ArrayRef(branch_of(array)).get(txn->read(), index);
			return Element ? new_output(*Element) : nullptr;
		});
}

extern "C" void crdt_array_insert_range(CrdtBranch* array, CrdtTxn* txn, uint32_t index, const CrdtInput* items, uint32_t count)
{
	guard_c_call("crdt_array_insert_range", [&]
		{
			require(array, "assertion failed: !array.is_null()");
			require(txn, "assertion failed: !txn.is_null()");
			require(items, "assertion failed: !items.is_null()");
			wefta::WriteTransaction& Write = writeable(*txn);
			const wefta::ArrayRef Array(branch_of(array));
			// Consecutive plain values share one item; every shared type gets an item of its own.
			std::uint32_t Position = index;
			for (std::uint32_t Next = 0; Next < count;)
			{
				std::vector<wefta::Any> Run;
				while (Next < count && items[Next].tag <= 0)
				{
					Run.push_back(input_to_any(items[Next++]));
				}
				if (!Run.empty())
				{
					const auto Length = static_cast<std::uint32_t>(Run.size());
					require_done(Array.insert_range(Write, Position, std::move(Run)));
					Position += Length;
					continue;
				}
				require_done(Array.insert(Write, Position, input_to_prelim(items[Next++])));
				++Position;
			}
		});
}

extern "C" void crdt_array_remove_range(CrdtBranch* array, CrdtTxn* txn, uint32_t index, uint32_t length)
{
	guard_c_call("crdt_array_remove_range", [&]
		{
			require(array, "assertion failed: !array.is_null()");
			require(txn, "assertion failed: !txn.is_null()");
			require_done(wefta::ArrayRef(branch_of(array)).remove_range(writeable(*txn), index, length));
		});
}

extern "C" void crdt_array_move(CrdtBranch* array, CrdtTxn* txn, uint32_t source, uint32_t target)
{
	guard_c_call("crdt_array_move", [&]
		{
			require(array, "assertion failed: !array.is_null()");
			require(txn, "assertion failed: !txn.is_null()");
			require_done(wefta::ArrayRef(branch_of(array)).move_to(writeable(*txn), source, target));
		});
}

extern "C" CrdtArrayIter* crdt_array_iter(const CrdtBranch* array, const CrdtTxn* txn)
{
	return guard_c_call("crdt_array_iter", [&]
		{
			require(array, "assertion failed: !array.is_null()");
			require(txn, "assertion failed: !txn.is_null()");
			return new CrdtArrayIter(txn->read(), branch_of(array));
		});
}

extern "C" CrdtOutput* crdt_array_iter_next(CrdtArrayIter* iterator)
{
	return guard_c_call("crdt_array_iter_next", [&]() -> CrdtOutput*
		{
			require(iterator, "assertion failed: !iterator.is_null()");
			const std::optional<wefta::Value> Element = iterator->Iterator.next();
			return Element ? new_output(*Element) : nullptr;
		});
}

extern "C" void crdt_array_iter_destroy(CrdtArrayIter* iterator)
{
	delete iterator;
}

extern "C" CrdtOutput* crdt_map_get(const CrdtBranch* map, const CrdtTxn* txn, const char* key)
{
	return guard_c_call("crdt_map_get", [&]() -> CrdtOutput*
		{
			require(map, "assertion failed: !map.is_null()");
			require(key, "assertion failed: !key.is_null()");
			require(txn, "assertion failed: !txn.is_null()");
			const std::optional<wefta::Value> Value = wefta::MapRef(branch_of(map)).get(utf8_key(key, "the key"));
			return Value ? new_output(*Value) : nullptr;
		});
}

extern "C" void crdt_map_insert(CrdtBranch* map, CrdtTxn* txn, const char* key, const CrdtInput* value)
{
	guard_c_call("crdt_map_insert", [&]
		{
			require(map, "assertion failed: !map.is_null()");
			require(txn, "assertion failed: !txn.is_null()");
			require(key, "assertion failed: !key.is_null()");
			require(value, "assertion failed: !value.is_null()");
			const std::string Key(utf8_key(key, "the key"));
			wefta::WriteTransaction& Write = writeable(*txn);
			wefta::MapRef(branch_of(map)).insert(Write, Key, input_to_prelim(*value));
		});
}

extern "C" bool crdt_map_remove(CrdtBranch* map, CrdtTxn* txn, const char* key)
{
	return guard_c_call("crdt_map_remove", [&]
		{
			require(map, "assertion failed: !map.is_null()");
			require(txn, "assertion failed: !txn.is_null()");
			require(key, "assertion failed: !key.is_null()");
			const std::string_view Key = utf8_key(key, "the key");
			return wefta::MapRef(branch_of(map)).remove(writeable(*txn), Key).has_value();
		});
}

extern "C" CrdtMapIter* crdt_map_iter(const CrdtBranch* map, const CrdtTxn* txn)
{
	return guard_c_call("crdt_map_iter", [&]
		{
			require(map, "assertion failed: !map.is_null()");
			require_value(txn, "the transaction");
			return new CrdtMapIter{wefta::MapRef(branch_of(map)).entries(), 0};
		});
}

extern "C" CrdtMapEntry* crdt_map_iter_next(CrdtMapIter* iter)
{
	return guard_c_call("crdt_map_iter_next", [&]() -> CrdtMapEntry*
		{
			require(iter, "assertion failed: !iter.is_null()");
			if (iter->Next >= iter->Entries.size())
			{
				return nullptr;
			}
			const auto& [Key, Value] = iter->Entries[iter->Next++];
			return new CrdtMapEntry(map_entry_new(Key.view(), Value));
		});
}

extern "C" void crdt_map_iter_destroy(CrdtMapIter* iter)
{
	delete iter;
}
