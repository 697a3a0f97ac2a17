// A hash map that keeps every pair added under a key. Pairs of one key are found in slot order.
#pragma once

#include "Platform/Core/Containers/Map.h"

#include <algorithm>
#include <utility>
#include <vector>

template <typename InKeyType, typename InValueType,
	typename KeyFuncs = TDefaultMapKeyFuncs<InKeyType, InValueType, true>>
class TMultiMap : public TMapBase<InKeyType, InValueType, KeyFuncs>
{
	static_assert(KeyFuncs::bAllowDuplicateKeys, "TMultiMap needs key functions that allow duplicate keys");
	using Super = TMapBase<InKeyType, InValueType, KeyFuncs>;
	using Super::Pairs;

public:
	using typename Super::ElementType;
	using typename Super::KeyType;
	using typename Super::ValueType;

	// Always adds a new pair, even when the same pair is present.
	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		return Pairs.GetByIndex(Pairs.AddNewByHash(KeyFuncs::GetKeyHash(Key), std::in_place, Key, Value)).Value;
	}

	// Adds the pair unless an equal pair is present; returns the stored value.
	ValueType& AddUnique(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Present = FindPair(Key, Value))
		{
			return *Present;
		}
		return Add(Key, Value);
	}

	// The value of the first pair (slot order) with this key, or null.
	[[nodiscard]] ValueType* Find(const KeyType& Key)
	{
		const std::vector<int32> Indices = SortedIndices(Key);
		return Indices.empty() ? nullptr : &Pairs.GetByIndex(Indices.front()).Value;
	}

	[[nodiscard]] const ValueType* Find(const KeyType& Key) const { return const_cast<TMultiMap*>(this)->Find(Key); }

	[[nodiscard]] ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		return Value == nullptr ? ValueType() : *Value;
	}

	[[nodiscard]] ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Value = Find(Key);
		BF_CONTAINER_CHECK(Value != nullptr, "TMultiMap::FindChecked of an absent key");
		return *Value;
	}

	[[nodiscard]] ValueType* FindPair(const KeyType& Key, const ValueType& Value)
	{
		for (const int32 Index : SortedIndices(Key))
		{
			if (Pairs.GetByIndex(Index).Value == Value)
			{
				return &Pairs.GetByIndex(Index).Value;
			}
		}
		return nullptr;
	}

	// Every value stored under Key, in slot order.
	void MultiFind(const KeyType& Key, std::vector<ValueType>& OutValues) const
	{
		OutValues.clear();
		for (const int32 Index : SortedIndices(Key))
		{
			OutValues.push_back(Pairs.GetByIndex(Index).Value);
		}
	}

	// Number of pairs stored under Key.
	[[nodiscard]] int32 Num(const KeyType& Key) const
	{
		int32 Count = 0;
		Pairs.ForEachIndexWithKey(Key, [&Count](int32) { ++Count; });
		return Count;
	}

	[[nodiscard]] int32 Num() const { return Super::Num(); }

	using Super::Remove;

	// Removes every pair equal to (Key, Value); returns how many were removed.
	int32 Remove(const KeyType& Key, const ValueType& Value)
	{
		int32 NumRemoved = 0;
		for (const int32 Index : SortedIndices(Key))
		{
			if (Pairs.GetByIndex(Index).Value == Value)
			{
				Pairs.Remove(FSetElementId(Index));
				++NumRemoved;
			}
		}
		return NumRemoved;
	}

	// Removes the first pair (slot order) equal to (Key, Value).
	bool RemoveSingle(const KeyType& Key, const ValueType& Value)
	{
		for (const int32 Index : SortedIndices(Key))
		{
			if (Pairs.GetByIndex(Index).Value == Value)
			{
				Pairs.Remove(FSetElementId(Index));
				return true;
			}
		}
		return false;
	}

private:
	std::vector<int32> SortedIndices(const KeyType& Key) const
	{
		std::vector<int32> Indices;
		Pairs.ForEachIndexWithKey(Key, [&Indices](int32 Index) { Indices.push_back(Index); });
		std::sort(Indices.begin(), Indices.end());
		return Indices;
	}
};
