// A hash set over a sparse array: elements live in slots, the hash only finds them.
//
// Order: iteration follows slot order, never hash order. A removal frees its slot and the next
// add takes the most recently freed slot, else a new slot at the end; without removals iteration is
// insertion order. Adding an element equal to a stored one replaces the stored element in its slot.
// Compact closes the holes keeping the order. Elements keep their address until the set grows past
// its room (Reserve prevents that), is compacted or shrunk.
//
// Adding while iterating is not allowed; removing through the iterator (RemoveCurrent) is.
#pragma once

#include "Platform/Core/Containers/ContainerCheck.h"
#include "Platform/Core/Containers/SparseArray.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/TypeHash.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// Key functions: how a set finds the key of an element, compares keys and hashes them.
// Custom ones derive from BaseKeyFuncs (or DefaultKeyFuncs) and define Matches and GetKeyHash.
template <typename InElementType, typename InKeyType, bool bInAllowDuplicateKeys = false>
struct BaseKeyFuncs
{
	using ElementType = InElementType;
	using KeyType = InKeyType;
	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;
};

template <typename ElementType, bool bInAllowDuplicateKeys = false>
struct DefaultKeyFuncs : BaseKeyFuncs<ElementType, ElementType, bInAllowDuplicateKeys>
{
	static const ElementType& GetSetKey(const ElementType& Element) { return Element; }
	static bool Matches(const ElementType& A, const ElementType& B) { return A == B; }
	static uint32 GetKeyHash(const ElementType& Key) { return GetTypeHash(Key); }
};

// The slot index of an element of a set or map.
struct FSetElementId
{
	int32 Index = INDEX_NONE;

	constexpr FSetElementId() = default;
	constexpr explicit FSetElementId(int32 InIndex) : Index(InIndex) {}

	[[nodiscard]] constexpr bool IsValidId() const { return Index != INDEX_NONE; }
	[[nodiscard]] constexpr int32 AsInteger() const { return Index; }

	friend constexpr bool operator==(FSetElementId, FSetElementId) = default;
};

template <typename InElementType, typename InKeyFuncs = DefaultKeyFuncs<InElementType>>
class TSet
{
	struct FElement
	{
		template <typename... ArgTypes>
		explicit FElement(std::in_place_t, ArgTypes&&... Args) : Value(std::forward<ArgTypes>(Args)...)
		{
		}

		InElementType Value;
		int32 HashNext = INDEX_NONE;
		uint32 HashValue = 0;
	};

	template <bool bConst>
	class TBaseIterator;

public:
	using ElementType = InElementType;
	using KeyFuncs = InKeyFuncs;
	using KeyType = typename KeyFuncs::KeyType;
	using FIterator = TBaseIterator<false>;
	using FConstIterator = TBaseIterator<true>;

	TSet() = default;
	TSet(std::initializer_list<ElementType> Elements)
	{
		Reserve(static_cast<int32>(Elements.size()));
		for (const ElementType& Element : Elements)
		{
			Add(Element);
		}
	}

	// Adds Element, or replaces the stored element with an equal key in its slot.
	FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSet = nullptr)
	{
		return EmplaceByHash(KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element)), KeyFuncs::GetSetKey(Element),
			bIsAlreadyInSet, Element);
	}

	FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSet = nullptr)
	{
		const uint32 Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
		return EmplaceByHash(Hash, KeyFuncs::GetSetKey(Element), bIsAlreadyInSet, std::move(Element));
	}

	// Builds an element from Args, then adds it as Add does.
	template <typename... ArgTypes>
	FSetElementId Emplace(ArgTypes&&... Args)
	{
		return Add(ElementType(std::forward<ArgTypes>(Args)...));
	}

	// The stored element equal to Element, adding Element first when there is none.
	ElementType& FindOrAdd(const ElementType& Element)
	{
		const KeyType& Key = KeyFuncs::GetSetKey(Element);
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		const int32 Index = FindIndexByHash(Hash, Key);
		if (Index != INDEX_NONE)
		{
			return Elements.GetUnchecked(Index).Value;
		}
		return Elements.GetUnchecked(AddNewByHash(Hash, Element)).Value;
	}

	ElementType& FindOrAdd(ElementType&& Element)
	{
		const uint32 Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
		const int32 Index = FindIndexByHash(Hash, KeyFuncs::GetSetKey(Element));
		if (Index != INDEX_NONE)
		{
			return Elements.GetUnchecked(Index).Value;
		}
		return Elements.GetUnchecked(AddNewByHash(Hash, std::move(Element))).Value;
	}

	template <typename RangeType>
	void Append(const RangeType& Range)
	{
		for (const ElementType& Element : Range)
		{
			Add(Element);
		}
	}

	[[nodiscard]] FSetElementId FindId(const KeyType& Key) const
	{
		return FSetElementId(FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key));
	}

	[[nodiscard]] ElementType* Find(const KeyType& Key)
	{
		const int32 Index = FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key);
		return Index == INDEX_NONE ? nullptr : &Elements.GetUnchecked(Index).Value;
	}

	[[nodiscard]] const ElementType* Find(const KeyType& Key) const
	{
		return const_cast<TSet*>(this)->Find(Key);
	}

	[[nodiscard]] bool Contains(const KeyType& Key) const
	{
		return FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key) != INDEX_NONE;
	}

	// Removes the elements with this key (at most one unless the key functions allow duplicates).
	int32 Remove(const KeyType& Key)
	{
		if (Buckets.empty())
		{
			return 0;
		}
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		int32 NumRemoved = 0;
		int32* Link = &Buckets[Hash & BucketMask()];
		while (*Link != INDEX_NONE)
		{
			const int32 Index = *Link;
			FElement& Element = Elements.GetUnchecked(Index);
			if (Element.HashValue == Hash && KeyFuncs::Matches(KeyFuncs::GetSetKey(Element.Value), Key))
			{
				*Link = Element.HashNext;
				Elements.RemoveAt(Index);
				++NumRemoved;
				if constexpr (!KeyFuncs::bAllowDuplicateKeys)
				{
					break;
				}
			}
			else
			{
				Link = &Element.HashNext;
			}
		}
		return NumRemoved;
	}

	void Remove(FSetElementId Id)
	{
		BF_CONTAINER_CHECK(Elements.IsAllocated(Id.Index), "TSet::Remove of an invalid element id");
		int32* Link = &Buckets[Elements.GetUnchecked(Id.Index).HashValue & BucketMask()];
		while (*Link != Id.Index)
		{
			Link = &Elements.GetUnchecked(*Link).HashNext;
		}
		*Link = Elements.GetUnchecked(Id.Index).HashNext;
		Elements.RemoveAt(Id.Index);
	}

	[[nodiscard]] bool IsValidId(FSetElementId Id) const { return Elements.IsAllocated(Id.Index); }

	ElementType& operator[](FSetElementId Id) { return Elements[Id.Index].Value; }
	const ElementType& operator[](FSetElementId Id) const { return Elements[Id.Index].Value; }

	[[nodiscard]] int32 Num() const { return Elements.Num(); }
	[[nodiscard]] bool IsEmpty() const { return Elements.IsEmpty(); }
	// One past the highest slot in use, holes included.
	[[nodiscard]] int32 GetMaxIndex() const { return Elements.GetMaxIndex(); }

	// Removes every element; keeps room for ExpectedNumElements.
	void Empty(int32 ExpectedNumElements = 0)
	{
		Elements.Empty(ExpectedNumElements);
		Buckets.assign(DesiredBucketCount(ExpectedNumElements), INDEX_NONE);
		if (ExpectedNumElements == 0)
		{
			Buckets.shrink_to_fit();
		}
	}

	// Removes every element and keeps the room.
	void Reset()
	{
		Elements.Reset();
		std::fill(Buckets.begin(), Buckets.end(), INDEX_NONE);
	}

	// Makes room (slots and hash) for NumElements, so that adding up to that many moves nothing.
	void Reserve(int32 NumElements)
	{
		Elements.Reserve(NumElements);
		const std::size_t WantedBuckets = DesiredBucketCount(NumElements);
		if (WantedBuckets > Buckets.size())
		{
			Rehash(WantedBuckets);
		}
	}

	// Drops trailing holes and spare room, and sizes the hash to the elements. Slots are kept.
	void Shrink()
	{
		Elements.Shrink();
		Rehash(DesiredBucketCount(Num()));
	}

	// Closes every hole, keeping the order of the elements, and sizes the hash to them.
	void Compact()
	{
		Elements.CompactStable();
		Rehash(DesiredBucketCount(Num()));
	}

	// The elements in slot order.
	[[nodiscard]] std::vector<ElementType> Array() const
	{
		std::vector<ElementType> Result;
		Result.reserve(static_cast<std::size_t>(Num()));
		for (const ElementType& Element : *this)
		{
			Result.push_back(Element);
		}
		return Result;
	}

	// Set algebra: the results iterate in this set's order (Union: this set's, then Other's new ones).
	[[nodiscard]] TSet Intersect(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	[[nodiscard]] TSet Union(const TSet& Other) const
	{
		TSet Result;
		Result.Reserve(Num() + Other.Num());
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		for (const ElementType& Element : Other)
		{
			if (!Result.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	[[nodiscard]] TSet Difference(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	// Whether every element of Other is in this set.
	[[nodiscard]] bool Includes(const TSet& Other) const
	{
		for (const ElementType& Element : Other)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	// Same keys, in any order.
	[[nodiscard]] bool OrderIndependentCompareEqual(const TSet& Other) const
	{
		return Num() == Other.Num() && Includes(Other);
	}

	FIterator begin() { return FIterator(*this, Elements.FirstAllocatedFrom(0)); }
	FIterator end() { return FIterator(*this, Elements.GetMaxIndex()); }
	FConstIterator begin() const { return FConstIterator(*this, Elements.FirstAllocatedFrom(0)); }
	FConstIterator end() const { return FConstIterator(*this, Elements.GetMaxIndex()); }

	// Iterators that can remove the element they stand on: for (auto It = S.CreateIterator(); It; ++It).
	FIterator CreateIterator() { return begin(); }
	FConstIterator CreateConstIterator() const { return begin(); }

	// Lower-level access for TMap and TMultiMap, which hash a key once and build the pair in place.
	[[nodiscard]] int32 FindIndexByHash(uint32 Hash, const KeyType& Key) const
	{
		if (Buckets.empty())
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[Hash & BucketMask()]; Index != INDEX_NONE;)
		{
			const FElement& Element = Elements.GetUnchecked(Index);
			if (Element.HashValue == Hash && KeyFuncs::Matches(KeyFuncs::GetSetKey(Element.Value), Key))
			{
				return Index;
			}
			Index = Element.HashNext;
		}
		return INDEX_NONE;
	}

	// Calls Visit(Index) for every element with this key, in hash-chain order.
	template <typename VisitorType>
	void ForEachIndexWithKey(const KeyType& Key, VisitorType&& Visit) const
	{
		if (Buckets.empty())
		{
			return;
		}
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		for (int32 Index = Buckets[Hash & BucketMask()]; Index != INDEX_NONE;)
		{
			const FElement& Element = Elements.GetUnchecked(Index);
			const int32 Next = Element.HashNext;
			if (Element.HashValue == Hash && KeyFuncs::Matches(KeyFuncs::GetSetKey(Element.Value), Key))
			{
				Visit(Index);
			}
			Index = Next;
		}
	}

	// Replaces the element with Key (unless duplicates are allowed) or adds one, built from Args.
	template <typename... ArgTypes>
	FSetElementId EmplaceByHash(uint32 Hash, const KeyType& Key, bool* bIsAlreadyInSet, ArgTypes&&... Args)
	{
		if constexpr (!KeyFuncs::bAllowDuplicateKeys)
		{
			const int32 Index = FindIndexByHash(Hash, Key);
			if (Index != INDEX_NONE)
			{
				// Build first: the arguments may refer to the element being replaced.
				ElementType Replacement(std::forward<ArgTypes>(Args)...);
				ElementType& Stored = Elements.GetUnchecked(Index).Value;
				std::destroy_at(&Stored);
				std::construct_at(&Stored, std::move(Replacement));
				if (bIsAlreadyInSet != nullptr)
				{
					*bIsAlreadyInSet = true;
				}
				return FSetElementId(Index);
			}
		}
		if (bIsAlreadyInSet != nullptr)
		{
			*bIsAlreadyInSet = false;
		}
		return FSetElementId(AddNewByHash(Hash, std::forward<ArgTypes>(Args)...));
	}

	// Adds an element known not to be present (or with duplicates allowed).
	template <typename... ArgTypes>
	int32 AddNewByHash(uint32 Hash, ArgTypes&&... Args)
	{
		const int32 Index = Elements.Emplace(std::in_place, std::forward<ArgTypes>(Args)...);
		FElement& Element = Elements.GetUnchecked(Index);
		Element.HashValue = Hash;
		if (static_cast<std::size_t>(Elements.Num()) > Buckets.size())
		{
			Rehash(DesiredBucketCount(Elements.Num()));
		}
		else
		{
			int32& Bucket = Buckets[Hash & BucketMask()];
			Element.HashNext = Bucket;
			Bucket = Index;
		}
		return Index;
	}

	ElementType& GetByIndex(int32 Index) { return Elements[Index].Value; }
	const ElementType& GetByIndex(int32 Index) const { return Elements[Index].Value; }

private:
	template <bool bConst>
	class TBaseIterator
	{
		using SetType = std::conditional_t<bConst, const TSet, TSet>;

	public:
		using iterator_category = std::forward_iterator_tag;
		using value_type = ElementType;
		using difference_type = std::ptrdiff_t;
		using pointer = std::conditional_t<bConst, const ElementType*, ElementType*>;
		using reference = std::conditional_t<bConst, const ElementType&, ElementType&>;

		TBaseIterator(SetType& InSet, int32 InIndex) : Set(&InSet), Index(InIndex) {}

		reference operator*() const { return Set->Elements.GetUnchecked(Index).Value; }
		pointer operator->() const { return &Set->Elements.GetUnchecked(Index).Value; }

		TBaseIterator& operator++()
		{
			Index = Set->Elements.FirstAllocatedFrom(Index + 1);
			return *this;
		}

		explicit operator bool() const { return Index < Set->Elements.GetMaxIndex(); }
		[[nodiscard]] FSetElementId GetId() const { return FSetElementId(Index); }

		// Removes the current element; the iterator then stands on a hole until it is advanced.
		void RemoveCurrent()
			requires(!bConst)
		{
			Set->Remove(FSetElementId(Index));
		}

		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.Index == B.Index; }

	private:
		SetType* Set;
		int32 Index;
	};

	[[nodiscard]] uint32 BucketMask() const { return static_cast<uint32>(Buckets.size() - 1); }

	// A power of two, at least the number of elements (load factor at most one).
	static std::size_t DesiredBucketCount(int32 NumElements)
	{
		return NumElements <= 0 ? 0 : std::bit_ceil(static_cast<std::size_t>(std::max(NumElements, 8)));
	}

	void Rehash(std::size_t NumBuckets)
	{
		Buckets.assign(NumBuckets, INDEX_NONE);
		if (NumBuckets == 0)
		{
			Buckets.shrink_to_fit();
			return;
		}
		const uint32 Mask = BucketMask();
		for (int32 Index = Elements.FirstAllocatedFrom(0); Index < Elements.GetMaxIndex();
			 Index = Elements.FirstAllocatedFrom(Index + 1))
		{
			FElement& Element = Elements.GetUnchecked(Index);
			int32& Bucket = Buckets[Element.HashValue & Mask];
			Element.HashNext = Bucket;
			Bucket = Index;
		}
	}

	TSparseArray<FElement> Elements;
	std::vector<int32> Buckets;
};
