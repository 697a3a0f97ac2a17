// Hash maps over TSet: pairs live in slots, so iteration, hole reuse and replacement follow the
// rules of TSet (slot order; the next add takes the most recently freed slot; adding a present key
// replaces its pair in place).
#pragma once

#include "Platform/Core/Containers/ContainerCheck.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/TypeHash.h"

#include <utility>
#include <vector>

template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	TPair() = default;

	template <typename KeyArgType, typename... ValueArgTypes>
	explicit TPair(std::in_place_t, KeyArgType&& InKey, ValueArgTypes&&... ValueArgs)
		: Key(std::forward<KeyArgType>(InKey))
		, Value(std::forward<ValueArgTypes>(ValueArgs)...)
	{
	}

	TPair(const KeyType& InKey, const ValueType& InValue) : Key(InKey), Value(InValue) {}

	friend bool operator==(const TPair& A, const TPair& B) { return A.Key == B.Key && A.Value == B.Value; }
};

// Map key functions: custom ones derive from this and redefine Matches and GetKeyHash on the key.
template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys = false>
struct TDefaultMapKeyFuncs : BaseKeyFuncs<TPair<KeyType, ValueType>, KeyType, bInAllowDuplicateKeys>
{
	static const KeyType& GetSetKey(const TPair<KeyType, ValueType>& Pair) { return Pair.Key; }
	static bool Matches(const KeyType& A, const KeyType& B) { return A == B; }
	static uint32 GetKeyHash(const KeyType& Key) { return GetTypeHash(Key); }
};

template <typename InKeyType, typename InValueType, typename KeyFuncs>
class TMapBase
{
protected:
	using PairSetType = TSet<TPair<InKeyType, InValueType>, KeyFuncs>;

	template <bool bConst>
	class TBaseIterator
	{
		using SetIteratorType =
			std::conditional_t<bConst, typename PairSetType::FConstIterator, typename PairSetType::FIterator>;
		using PairType = std::conditional_t<bConst, const TPair<InKeyType, InValueType>, TPair<InKeyType, InValueType>>;

	public:
		using iterator_category = std::forward_iterator_tag;
		using value_type = TPair<InKeyType, InValueType>;
		using difference_type = std::ptrdiff_t;
		using pointer = PairType*;
		using reference = PairType&;

		explicit TBaseIterator(SetIteratorType InIterator) : Iterator(InIterator) {}

		reference operator*() const { return *Iterator; }
		pointer operator->() const { return &*Iterator; }

		TBaseIterator& operator++()
		{
			++Iterator;
			return *this;
		}

		explicit operator bool() const { return static_cast<bool>(Iterator); }

		const InKeyType& Key() const { return Iterator->Key; }
		std::conditional_t<bConst, const InValueType&, InValueType&> Value() const { return Iterator->Value; }
		[[nodiscard]] FSetElementId GetId() const { return Iterator.GetId(); }

		// Removes the current pair; the iterator then stands on a hole until it is advanced.
		void RemoveCurrent()
			requires(!bConst)
		{
			Iterator.RemoveCurrent();
		}

		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.Iterator == B.Iterator; }

	private:
		SetIteratorType Iterator;
	};

public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = TPair<KeyType, ValueType>;
	using FIterator = TBaseIterator<false>;
	using FConstIterator = TBaseIterator<true>;

	[[nodiscard]] ValueType* Find(const KeyType& Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair == nullptr ? nullptr : &Pair->Value;
	}

	[[nodiscard]] const ValueType* Find(const KeyType& Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair == nullptr ? nullptr : &Pair->Value;
	}

	// Find with the key's hash already computed (KeyFuncs::GetKeyHash), for callers that probe several maps.
	[[nodiscard]] ValueType* FindByHash(uint32 KeyHash, const KeyType& Key)
	{
		const int32 Index = Pairs.FindIndexByHash(KeyHash, Key);
		return Index == INDEX_NONE ? nullptr : &Pairs.GetByIndex(Index).Value;
	}

	[[nodiscard]] const ValueType* FindByHash(uint32 KeyHash, const KeyType& Key) const
	{
		return const_cast<TMapBase*>(this)->FindByHash(KeyHash, Key);
	}

	// The value of Key, or a default value when the key is absent.
	[[nodiscard]] ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		return Value == nullptr ? ValueType() : *Value;
	}

	// The value of a key that must be present (a programming error otherwise).
	[[nodiscard]] ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Value = Find(Key);
		BF_CONTAINER_CHECK(Value != nullptr, "TMap::FindChecked of an absent key");
		return *Value;
	}

	[[nodiscard]] const ValueType& FindChecked(const KeyType& Key) const
	{
		return const_cast<TMapBase*>(this)->FindChecked(Key);
	}

	// The key of the first pair (slot order) whose value equals Value, or null.
	[[nodiscard]] const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	[[nodiscard]] bool Contains(const KeyType& Key) const { return Pairs.Contains(Key); }

	// Removes every pair with this key; returns how many were removed.
	int32 Remove(const KeyType& Key) { return Pairs.Remove(Key); }

	[[nodiscard]] int32 Num() const { return Pairs.Num(); }
	[[nodiscard]] bool IsEmpty() const { return Pairs.IsEmpty(); }
	[[nodiscard]] int32 GetMaxIndex() const { return Pairs.GetMaxIndex(); }

	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }
	void Reserve(int32 NumElements) { Pairs.Reserve(NumElements); }
	void Shrink() { Pairs.Shrink(); }
	void Compact() { Pairs.Compact(); }

	// Appends the keys in slot order; returns the number of pairs.
	int32 GetKeys(std::vector<KeyType>& OutKeys) const
	{
		OutKeys.clear();
		OutKeys.reserve(static_cast<std::size_t>(Num()));
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.push_back(Pair.Key);
		}
		return Num();
	}

	void GenerateKeyArray(std::vector<KeyType>& OutKeys) const { GetKeys(OutKeys); }

	void GenerateValueArray(std::vector<ValueType>& OutValues) const
	{
		OutValues.clear();
		OutValues.reserve(static_cast<std::size_t>(Num()));
		for (const ElementType& Pair : Pairs)
		{
			OutValues.push_back(Pair.Value);
		}
	}

	// The pairs in slot order.
	[[nodiscard]] std::vector<ElementType> Array() const { return Pairs.Array(); }

	FIterator begin() { return FIterator(Pairs.begin()); }
	FIterator end() { return FIterator(Pairs.end()); }
	FConstIterator begin() const { return FConstIterator(Pairs.begin()); }
	FConstIterator end() const { return FConstIterator(Pairs.end()); }

	// Iterators that can remove the pair they stand on: for (auto It = M.CreateIterator(); It; ++It).
	FIterator CreateIterator() { return begin(); }
	FConstIterator CreateConstIterator() const { return begin(); }

protected:
	PairSetType Pairs;
};

template <typename InKeyType, typename InValueType, typename KeyFuncs = TDefaultMapKeyFuncs<InKeyType, InValueType>>
class TMap : public TMapBase<InKeyType, InValueType, KeyFuncs>
{
	static_assert(!KeyFuncs::bAllowDuplicateKeys, "TMap needs unique keys; use TMultiMap");
	using Super = TMapBase<InKeyType, InValueType, KeyFuncs>;
	using Super::Pairs;

public:
	using typename Super::ElementType;
	using typename Super::KeyType;
	using typename Super::ValueType;

	TMap() = default;
	TMap(std::initializer_list<ElementType> InPairs)
	{
		this->Reserve(static_cast<int32>(InPairs.size()));
		for (const ElementType& Pair : InPairs)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Sets the value of Key: a present pair is replaced in its slot (key included), else a pair is added.
	ValueType& Add(const KeyType& Key, const ValueType& Value) { return Emplace(Key, Value); }
	ValueType& Add(const KeyType& Key, ValueType&& Value) { return Emplace(Key, std::move(Value)); }
	ValueType& Add(KeyType&& Key, const ValueType& Value) { return Emplace(std::move(Key), Value); }
	ValueType& Add(KeyType&& Key, ValueType&& Value) { return Emplace(std::move(Key), std::move(Value)); }
	ValueType& Add(const KeyType& Key) { return Emplace(Key); }
	ValueType& Add(KeyType&& Key) { return Emplace(std::move(Key)); }

	// As Add, with the value built from ValueArgs.
	template <typename KeyArgType, typename... ValueArgTypes>
	ValueType& Emplace(KeyArgType&& Key, ValueArgTypes&&... ValueArgs)
	{
		const KeyType& KeyRef = Key;
		const FSetElementId Id = Pairs.EmplaceByHash(KeyFuncs::GetKeyHash(KeyRef), KeyRef, nullptr, std::in_place,
			std::forward<KeyArgType>(Key), std::forward<ValueArgTypes>(ValueArgs)...);
		return Pairs[Id].Value;
	}

	// The value of Key, adding a default value first when the key is absent.
	ValueType& FindOrAdd(const KeyType& Key) { return FindOrAddImpl(Key); }
	ValueType& FindOrAdd(KeyType&& Key) { return FindOrAddImpl(std::move(Key)); }

	// The value of Key, adding Value first when the key is absent (a present value is left alone).
	ValueType& FindOrAdd(const KeyType& Key, const ValueType& Value) { return FindOrAddImpl(Key, Value); }
	ValueType& FindOrAdd(const KeyType& Key, ValueType&& Value) { return FindOrAddImpl(Key, std::move(Value)); }
	ValueType& FindOrAdd(KeyType&& Key, ValueType&& Value) { return FindOrAddImpl(std::move(Key), std::move(Value)); }

	// Adds every pair of Other in its order; Other's values win over present ones.
	void Append(const TMap& Other)
	{
		for (const ElementType& Pair : Other)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Removes Key and hands over its value; false when the key is absent.
	bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutValue)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		OutValue = std::move(Pairs[Id].Value);
		Pairs.Remove(Id);
		return true;
	}

	// The value of a key that must be present.
	ValueType& operator[](const KeyType& Key) { return this->FindChecked(Key); }
	const ValueType& operator[](const KeyType& Key) const { return this->FindChecked(Key); }

	// Same keys with equal values, in any order.
	[[nodiscard]] bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		if (this->Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : *this)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (OtherValue == nullptr || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

private:
	template <typename KeyArgType, typename... ValueArgTypes>
	ValueType& FindOrAddImpl(KeyArgType&& Key, ValueArgTypes&&... ValueArgs)
	{
		const KeyType& KeyRef = Key;
		const uint32 Hash = KeyFuncs::GetKeyHash(KeyRef);
		int32 Index = Pairs.FindIndexByHash(Hash, KeyRef);
		if (Index == INDEX_NONE)
		{
			Index = Pairs.AddNewByHash(
				Hash, std::in_place, std::forward<KeyArgType>(Key), std::forward<ValueArgTypes>(ValueArgs)...);
		}
		return Pairs.GetByIndex(Index).Value;
	}
};
