/*
 * Converts document maps and arrays to JSON values, writes JSON back into them, and swaps two
 * array elements. The public conversions start the private recursive ones at depth 0, and each
 * nested container adds one until MaxDepth, beyond which it is left out. Scalars are written
 * through JsonValueToInput, while objects and arrays get a new empty branch that is then filled.
 * SwapArrayElements uses both directions when it exchanges the contents of two maps.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtJson.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

using namespace BFCrdtCalls;

namespace BFCrdtJson
{
	namespace
	{
		std::shared_ptr<FJsonObject> MapToJson(const CrdtBranch* Map, const CrdtTxn* Txn, int32 Depth);
		std::shared_ptr<FJsonValue> ArrayToJson(const CrdtBranch* Array, const CrdtTxn* Txn, int32 Depth);

		// Null means the value has no JSON form or lies too deep, and the container holding it
		// then leaves it out. Were MaxDepth 2, the top map and two levels of maps inside it would
		// convert, and a map one level further down would be dropped.
		std::shared_ptr<FJsonValue> ToJson(const CrdtOutput& Output, const CrdtTxn* Txn, int32 Depth)
		{
			switch (Output.tag)
			{
			case CRDT_TAG_ARRAY:
				return Depth < MaxDepth ? ArrayToJson(ReadArray(&Output), Txn, Depth + 1) : nullptr;
			case CRDT_TAG_MAP:
				return Depth < MaxDepth ? std::make_shared<FJsonValueObject>(MapToJson(ReadMap(&Output), Txn, Depth + 1)) : nullptr;
			case CRDT_TAG_BOOL:
				return std::make_shared<FJsonValueBoolean>(ReadBool(&Output).value_or(false));
			case CRDT_TAG_FLOAT:
			case CRDT_TAG_INT:
				return std::make_shared<FJsonValueNumber>(ReadNumber(&Output).value_or(0.0));
			case CRDT_TAG_STRING:
				return std::make_shared<FJsonValueString>(ReadString(&Output).value_or(std::string()));
			case CRDT_TAG_NULL:
				return std::make_shared<FJsonValueNull>();
			default:
				return nullptr;
			}
		}

		std::shared_ptr<FJsonObject> MapToJson(const CrdtBranch* Map, const CrdtTxn* Txn, int32 Depth)
		{
			auto Json = std::make_shared<FJsonObject>();
			ForEachEntry(Map, Txn,
				[&](std::string_view Key, const CrdtOutput& Value)
				{
					if (std::shared_ptr<FJsonValue> Converted = ToJson(Value, Txn, Depth))
					{
						Json->SetField(std::string(Key), std::move(Converted));
					}
				});
			return Json;
		}

		// Skipped elements leave no gap, so later ones get lower indices than they have in the
		// document.
		std::shared_ptr<FJsonValue> ArrayToJson(const CrdtBranch* Array, const CrdtTxn* Txn, int32 Depth)
		{
			FJsonValueArrayType Elements;
			ForEachElement(Array, Txn,
				[&](const CrdtOutput& Element)
				{
					if (std::shared_ptr<FJsonValue> Converted = ToJson(Element, Txn, Depth))
					{
						Elements.push_back(std::move(Converted));
					}
				});
			return std::make_shared<FJsonValueArray>(std::move(Elements));
		}

		void FillMap(const FJsonObject& Json, CrdtBranch* Map, FBFCrdtTransaction& Transaction, int32 Depth);
		void AppendArray(const FJsonValue& Json, CrdtBranch* Array, FBFCrdtTransaction& Transaction, int32 Depth);

		// Keys of Map that Json lacks are left alone, so at this level the result is a merge;
		// nested containers start out empty instead.
		void FillMap(const FJsonObject& Json, CrdtBranch* Map, FBFCrdtTransaction& Transaction, int32 Depth)
		{
			for (const FJsonObjectField& Field : Json.Values())
			{
				const FJsonValue* Value = Field.Value.get();
				std::shared_ptr<FJsonObject> Object;
				if (Value != nullptr && Value->GetType() == EJson::Object && Value->TryGetObject(Object) && Object)
				{
					// At the depth limit the field isn't written at all, so its key keeps what it
					// held.
					if (Depth < MaxDepth)
					{
						FillMap(*Object, PutEmptyMap(Map, Transaction, Field.Key), Transaction, Depth + 1);
					}
				}
				else if (Value != nullptr && Value->GetType() == EJson::Array)
				{
					if (Depth < MaxDepth)
					{
						AppendArray(*Value, PutEmptyArray(Map, Transaction, Field.Key), Transaction, Depth + 1);
					}
				}
				else
				{
					MapInsert(Map, Transaction, Field.Key, Value != nullptr ? JsonValueToInput(*Value, Transaction) : crdt_input_null());
				}
			}
		}

		void AppendArray(const FJsonValue& Json, CrdtBranch* Array, FBFCrdtTransaction& Transaction, int32 Depth)
		{
			if (Array == nullptr || Json.GetType() != EJson::Array)
			{
				return;
			}
			for (const std::shared_ptr<FJsonValue>& Element : Json.AsArray())
			{
				// Read anew for each element, because a container left out at the depth limit
				// doesn't lengthen the array.
				const uint32 End = crdt_array_len(Array);
				std::shared_ptr<FJsonObject> Object;
				if (Element && Element->GetType() == EJson::Object && Element->TryGetObject(Object) && Object)
				{
					if (Depth < MaxDepth)
					{
						FillMap(*Object, InsertEmptyMap(Array, Transaction, End), Transaction, Depth + 1);
					}
				}
				else if (Element && Element->GetType() == EJson::Array)
				{
					if (Depth < MaxDepth)
					{
						AppendArray(*Element, InsertEmptyArray(Array, Transaction, End), Transaction, Depth + 1);
					}
				}
				else
				{
					const CrdtInput Input = Element ? JsonValueToInput(*Element, Transaction) : crdt_input_null();
					ArrayInsert(Array, Transaction, End, &Input, 1);
				}
			}
		}

		bool UseJsonIntermediary()
		{
			// The flag is on by default, also where no feature-flag module runs.
			return !FBrackenfoldFeatureFlagsModule::IsAvailable()
				|| FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ReorderCrdtListsWithJsonIntermediary);
		}

		// Takes the indices in either order. For [A, B, C, D, E] with 1 and 3, the first move
		// gives [A, C, D, E, B], the second [A, D, C, E, B] and the third [A, D, C, B, E].
		void MoveSwap(CrdtBranch* Array, FBFCrdtTransaction& Transaction, uint32 J, uint32 K)
		{
			const uint32 Low = std::min(J, K);
			const uint32 High = std::max(J, K);
			CrdtTxn* Txn = Transaction.Get();
			// For neighbours a single move is the whole swap: [A, B] becomes [B, A].
			if (High == Low + 1)
			{
				crdt_array_move(Array, Txn, High, Low);
				return;
			}
			const uint32 Length = crdt_array_len(Array);
			crdt_array_move(Array, Txn, Low, Length);
			// Taking Low out has shifted the element from High down by one.
			crdt_array_move(Array, Txn, High - 1, Low);
			crdt_array_move(Array, Txn, Length - 1, High);
		}

		// Fills Map from Json, then removes the keys Map held that Json lacks.
		void ReplaceContent(CrdtBranch* Map, const FJsonObject& Json, FBFCrdtTransaction& Transaction)
		{
			std::set<std::string, std::less<>> Received;
			for (const FJsonObjectField& Field : Json.Values())
			{
				Received.insert(Field.Key);
			}
			// Collected first and removed afterwards, so the map isn't changed while it is being
			// iterated.
			std::vector<std::string> Stray;
			ForEachEntry(Map, Transaction.Get(),
				[&](std::string_view Key, const CrdtOutput&)
				{
					if (!Received.contains(Key))
					{
						Stray.emplace_back(Key);
					}
				});
			for (const std::string& Key : Stray)
			{
				MapRemove(Map, Transaction, Key);
			}
			FillMap(Json, Map, Transaction, 0);
		}
	}

	std::shared_ptr<FJsonObject> MapToJsonObject(const CrdtBranch* Map, const FBFCrdtTransaction& Transaction)
	{
		return MapToJson(Map, Transaction.Get(), 0);
	}

	std::shared_ptr<FJsonValue> ArrayToJsonValue(const CrdtBranch* Array, const FBFCrdtTransaction& Transaction)
	{
		return ArrayToJson(Array, Transaction.Get(), 0);
	}

	std::shared_ptr<FJsonValue> OutputToJsonValue(const CrdtOutput* Output, const FBFCrdtTransaction& Transaction)
	{
		return Output != nullptr ? ToJson(*Output, Transaction.Get(), 0) : nullptr;
	}

	void FillMapFromJsonObject(const FJsonObject& Json, CrdtBranch* Map, FBFCrdtTransaction& Transaction)
	{
		FillMap(Json, Map, Transaction, 0);
	}

	// Adds behind the existing elements; does nothing for a null Array or a value that is no JSON
	// array.
	void AppendJsonArrayToArray(const FJsonValue& Json, CrdtBranch* Array, FBFCrdtTransaction& Transaction)
	{
		AppendArray(Json, Array, Transaction, 0);
	}

	// Meant for scalars: an object or array would become null, so FillMap and AppendArray deal
	// with those before calling this.
	CrdtInput JsonValueToInput(const FJsonValue& Json, FBFCrdtTransaction& Transaction)
	{
		switch (Json.GetType())
		{
		case EJson::String:
			// The text goes through KeepUtf8 because the input is used after this function has
			// returned.
			return crdt_input_string(Transaction.KeepUtf8(Json.AsString()));
		case EJson::Number:
			return crdt_input_float(Json.AsNumber());
		case EJson::Boolean:
			return crdt_input_bool(Json.AsBool());
		default:
			return crdt_input_null();
		}
	}

	// Does nothing without a write transaction, for equal indices or for an index past the end.
	void SwapArrayElements(CrdtBranch* Array, FBFCrdtTransaction& Transaction, uint32 J, uint32 K)
	{
		if (Array == nullptr || !Transaction.IsWrite() || J == K)
		{
			return;
		}
		const uint32 Length = crdt_array_len(Array);
		if (J >= Length || K >= Length)
		{
			return;
		}
		if (UseJsonIntermediary())
		{
			const FOutput AtJ = ArrayGet(Array, Transaction.Get(), J);
			const FOutput AtK = ArrayGet(Array, Transaction.Get(), K);
			CrdtBranch* MapJ = ReadMap(AtJ.get());
			CrdtBranch* MapK = ReadMap(AtK.get());
			if (MapJ != nullptr && MapK != nullptr)
			{
				// Both copies are taken before either map is written; otherwise MapK would receive
				// what MapJ had just been given.
				const std::shared_ptr<FJsonObject> JsonJ = MapToJsonObject(MapJ, Transaction);
				const std::shared_ptr<FJsonObject> JsonK = MapToJsonObject(MapK, Transaction);
				// The two maps keep their places and trade contents, so no element is moved.
				ReplaceContent(MapJ, *JsonK, Transaction);
				ReplaceContent(MapK, *JsonJ, Transaction);
				return;
			}
		}
		MoveSwap(Array, Transaction, J, K);
	}
}
