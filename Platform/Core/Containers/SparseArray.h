// An array whose removals leave holes: every other element keeps its index and its address.
//
// Add fills the most recently freed hole first, else appends. Iteration runs in index order and
// skips holes. Elements move only when the array grows past its room (Reserve prevents that),
// and in Shrink and CompactStable.
#pragma once

#include "Platform/Core/Containers/BitArray.h"
#include "Platform/Core/Containers/ContainerCheck.h"
#include "Platform/Core/CoreTypes.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <typename ElementType>
class TSparseArray
{
	template <bool bConst>
	class TBaseIterator;

public:
	using FIterator = TBaseIterator<false>;
	using FConstIterator = TBaseIterator<true>;

	TSparseArray() = default;
	TSparseArray(const TSparseArray& Other) { CopyFrom(Other); }
	TSparseArray(TSparseArray&& Other) noexcept { TakeFrom(Other); }
	~TSparseArray() { Release(); }

	TSparseArray& operator=(const TSparseArray& Other)
	{
		if (this != &Other)
		{
			Release();
			CopyFrom(Other);
		}
		return *this;
	}

	TSparseArray& operator=(TSparseArray&& Other) noexcept
	{
		if (this != &Other)
		{
			Release();
			TakeFrom(Other);
		}
		return *this;
	}

	// Constructs an element in the most recently freed hole, else at the end; returns its index.
	template <typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		if (FirstFree == INDEX_NONE && MaxIndex == Capacity)
		{
			// The arguments may refer to an element of this array, which growing would move.
			ElementType Temporary(std::forward<ArgTypes>(Args)...);
			Grow();
			const int32 Index = AllocateIndex();
			std::construct_at(SlotElement(Index), std::move(Temporary));
			return Index;
		}
		const int32 Index = AllocateIndex();
		std::construct_at(SlotElement(Index), std::forward<ArgTypes>(Args)...);
		return Index;
	}

	int32 Add(const ElementType& Element) { return Emplace(Element); }
	int32 Add(ElementType&& Element) { return Emplace(std::move(Element)); }

	// Destroys the element at Index and makes its slot the first to be reused.
	void RemoveAt(int32 Index)
	{
		BF_CONTAINER_CHECK(IsAllocated(Index), "TSparseArray::RemoveAt of a free index");
		std::destroy_at(SlotElement(Index));
		std::construct_at(SlotLink(Index), FirstFree);
		FirstFree = Index;
		++NumFree;
		AllocationFlags[Index] = false;
	}

	[[nodiscard]] int32 Num() const { return MaxIndex - NumFree; }
	[[nodiscard]] bool IsEmpty() const { return Num() == 0; }
	// One past the highest index in use, holes included.
	[[nodiscard]] int32 GetMaxIndex() const { return MaxIndex; }
	// Number of slots that fit without moving the elements.
	[[nodiscard]] int32 Max() const { return Capacity; }

	[[nodiscard]] bool IsAllocated(int32 Index) const
	{
		return Index >= 0 && Index < MaxIndex && AllocationFlags[Index];
	}

	ElementType& operator[](int32 Index)
	{
		BF_CONTAINER_CHECK(IsAllocated(Index), "TSparseArray index is not allocated");
		return *SlotElement(Index);
	}

	const ElementType& operator[](int32 Index) const
	{
		BF_CONTAINER_CHECK(IsAllocated(Index), "TSparseArray index is not allocated");
		return *SlotElement(Index);
	}

	// For callers that have checked the index already (hash chains).
	ElementType& GetUnchecked(int32 Index) { return *SlotElement(Index); }
	const ElementType& GetUnchecked(int32 Index) const { return *SlotElement(Index); }

	// Makes room for NumSlots slots in total, so that adding up to that many moves nothing.
	void Reserve(int32 NumSlots)
	{
		BF_CONTAINER_CHECK(NumSlots >= 0, "TSparseArray::Reserve with a negative count");
		if (NumSlots > Capacity)
		{
			Reallocate(NumSlots);
		}
	}

	// Destroys every element; keeps room for Slack slots.
	void Empty(int32 Slack = 0)
	{
		DestroyElements();
		if (Slack != Capacity)
		{
			Reallocate(Slack);
		}
		AllocationFlags.Empty(Slack);
	}

	// Destroys every element and keeps the room.
	void Reset()
	{
		DestroyElements();
		AllocationFlags.Reset();
	}

	// Drops the holes at the end and releases the room beyond the last element. Indices are kept.
	void Shrink()
	{
		int32 NewMaxIndex = MaxIndex;
		while (NewMaxIndex > 0 && !AllocationFlags[NewMaxIndex - 1])
		{
			--NewMaxIndex;
		}
		if (NewMaxIndex != MaxIndex)
		{
			// Keep the remaining holes in their reuse order.
			int32* Link = &FirstFree;
			while (*Link != INDEX_NONE)
			{
				if (*Link >= NewMaxIndex)
				{
					*Link = *SlotLink(*Link);
					--NumFree;
				}
				else
				{
					Link = SlotLink(*Link);
				}
			}
			MaxIndex = NewMaxIndex;
			AllocationFlags.SetNum(NewMaxIndex, false);
		}
		if (Capacity != MaxIndex)
		{
			Reallocate(MaxIndex);
		}
	}

	// Closes every hole by moving later elements down, keeping their order. Returns whether any moved.
	bool CompactStable()
	{
		if (NumFree == 0)
		{
			return false;
		}
		int32 Target = 0;
		for (int32 Index = 0; Index < MaxIndex; ++Index)
		{
			if (!AllocationFlags[Index])
			{
				continue;
			}
			if (Index != Target)
			{
				std::construct_at(SlotElement(Target), std::move(*SlotElement(Index)));
				std::destroy_at(SlotElement(Index));
			}
			++Target;
		}
		MaxIndex = Target;
		NumFree = 0;
		FirstFree = INDEX_NONE;
		AllocationFlags.Init(true, Target);
		return true;
	}

	FIterator begin() { return FIterator(*this, FirstAllocatedFrom(0)); }
	FIterator end() { return FIterator(*this, MaxIndex); }
	FConstIterator begin() const { return FConstIterator(*this, FirstAllocatedFrom(0)); }
	FConstIterator end() const { return FConstIterator(*this, MaxIndex); }

	// The first allocated index at or after Start, or GetMaxIndex() when there is none.
	[[nodiscard]] int32 FirstAllocatedFrom(int32 Start) const
	{
		const int32 Index = AllocationFlags.FindFrom(true, Start);
		return Index == INDEX_NONE ? MaxIndex : Index;
	}

private:
	static constexpr std::size_t SlotAlign = std::max(alignof(ElementType), alignof(int32));
	static constexpr std::size_t SlotSize =
		(std::max(sizeof(ElementType), sizeof(int32)) + SlotAlign - 1) / SlotAlign * SlotAlign;

	template <bool bConst>
	class TBaseIterator
	{
		using ArrayType = std::conditional_t<bConst, const TSparseArray, TSparseArray>;
		using ReferenceType = std::conditional_t<bConst, const ElementType&, ElementType&>;

	public:
		using iterator_category = std::forward_iterator_tag;
		using value_type = ElementType;
		using difference_type = std::ptrdiff_t;
		using pointer = std::conditional_t<bConst, const ElementType*, ElementType*>;
		using reference = ReferenceType;

		TBaseIterator(ArrayType& InArray, int32 InIndex) : Array(&InArray), Index(InIndex) {}

		ReferenceType operator*() const { return Array->GetUnchecked(Index); }
		pointer operator->() const { return &Array->GetUnchecked(Index); }

		TBaseIterator& operator++()
		{
			Index = Array->FirstAllocatedFrom(Index + 1);
			return *this;
		}

		[[nodiscard]] int32 GetIndex() const { return Index; }
		explicit operator bool() const { return Index < Array->GetMaxIndex(); }

		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.Index == B.Index; }

	private:
		ArrayType* Array;
		int32 Index;
	};

	ElementType* SlotElement(int32 Index) const
	{
		return std::launder(reinterpret_cast<ElementType*>(Data + static_cast<std::size_t>(Index) * SlotSize));
	}

	int32* SlotLink(int32 Index) const
	{
		return std::launder(reinterpret_cast<int32*>(Data + static_cast<std::size_t>(Index) * SlotSize));
	}

	int32 AllocateIndex()
	{
		if (FirstFree != INDEX_NONE)
		{
			const int32 Index = FirstFree;
			FirstFree = *SlotLink(Index);
			--NumFree;
			AllocationFlags[Index] = true;
			return Index;
		}
		const int32 Index = MaxIndex++;
		AllocationFlags.Add(true);
		return Index;
	}

	void Grow()
	{
		Reallocate(Capacity < 4 ? 4 : Capacity + Capacity / 2 + 1);
	}

	// Moves the slots to new storage of NewCapacity slots (at least MaxIndex).
	void Reallocate(int32 NewCapacity)
	{
		std::byte* NewData = NewCapacity > 0 ? Allocate(NewCapacity) : nullptr;
		for (int32 Index = 0; Index < MaxIndex; ++Index)
		{
			std::byte* Target = NewData + static_cast<std::size_t>(Index) * SlotSize;
			if (AllocationFlags[Index])
			{
				std::construct_at(reinterpret_cast<ElementType*>(Target), std::move(*SlotElement(Index)));
				std::destroy_at(SlotElement(Index));
			}
			else
			{
				std::construct_at(reinterpret_cast<int32*>(Target), *SlotLink(Index));
			}
		}
		Deallocate(Data);
		Data = NewData;
		Capacity = NewCapacity;
	}

	static std::byte* Allocate(int32 Slots)
	{
		return static_cast<std::byte*>(
			::operator new(static_cast<std::size_t>(Slots) * SlotSize, std::align_val_t(SlotAlign)));
	}

	static void Deallocate(std::byte* Storage)
	{
		if (Storage != nullptr)
		{
			::operator delete(Storage, std::align_val_t(SlotAlign));
		}
	}

	void DestroyElements()
	{
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (int32 Index = 0; Index < MaxIndex; ++Index)
			{
				if (AllocationFlags[Index])
				{
					std::destroy_at(SlotElement(Index));
				}
			}
		}
		MaxIndex = 0;
		NumFree = 0;
		FirstFree = INDEX_NONE;
	}

	void Release()
	{
		DestroyElements();
		Deallocate(Data);
		Data = nullptr;
		Capacity = 0;
		AllocationFlags.Empty();
	}

	// Copies keep every index, every hole and the reuse order of the holes.
	void CopyFrom(const TSparseArray& Other)
	{
		if (Other.MaxIndex > 0)
		{
			Data = Allocate(Other.MaxIndex);
			Capacity = Other.MaxIndex;
		}
		for (int32 Index = 0; Index < Other.MaxIndex; ++Index)
		{
			std::byte* Target = Data + static_cast<std::size_t>(Index) * SlotSize;
			if (Other.AllocationFlags[Index])
			{
				std::construct_at(reinterpret_cast<ElementType*>(Target), *Other.SlotElement(Index));
			}
			else
			{
				std::construct_at(reinterpret_cast<int32*>(Target), *Other.SlotLink(Index));
			}
		}
		MaxIndex = Other.MaxIndex;
		AllocationFlags = Other.AllocationFlags;
		NumFree = Other.NumFree;
		FirstFree = Other.FirstFree;
	}

	void TakeFrom(TSparseArray& Other)
	{
		Data = std::exchange(Other.Data, nullptr);
		Capacity = std::exchange(Other.Capacity, 0);
		MaxIndex = std::exchange(Other.MaxIndex, 0);
		NumFree = std::exchange(Other.NumFree, 0);
		FirstFree = std::exchange(Other.FirstFree, INDEX_NONE);
		AllocationFlags = std::move(Other.AllocationFlags);
		Other.AllocationFlags.Empty();
	}

	std::byte* Data = nullptr;
	int32 Capacity = 0;
	int32 MaxIndex = 0;
	int32 NumFree = 0;
	int32 FirstFree = INDEX_NONE;
	TBitArray AllocationFlags;
};
