// Keyed storage whose elements never move while they stay stored.
//
// Elements live in chunks. A chunk's map is reserved for the chunk's capacity when the chunk is made
// and never holds more, so adding never moves what is stored; pointers stay valid until their element
// is removed or the pool is reset, rebuilt (KeepOrderedIndices, Compact) or destroyed. Capacities are
// powers of two of at least 1024 and double from chunk to chunk. A second list keeps the keys in the
// order in which they were added. Lookups walk the chunks in order and take the first that holds the key.
#pragma once

#include "Platform/Core/Containers/BitArray.h"
#include "Platform/Core/Containers/ContainerCheck.h"
#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <utility>
#include <vector>

template <typename KeyType, typename ValueType, typename KeyFuncs = TDefaultMapKeyFuncs<KeyType, ValueType>>
class TChunkedPool
{
public:
	using MapType = TMap<KeyType, ValueType, KeyFuncs>;

	class FChunk
	{
	public:
		[[nodiscard]] const MapType& GetMap() const { return Map; }
		[[nodiscard]] int32 GetCapacity() const { return Capacity; }

	private:
		friend class TChunkedPool;
		MapType Map;
		int32 Capacity = 0;
	};

	// Growing the chunk list must move chunks, never copy them: a copy would move the elements.
	static_assert(std::is_nothrow_move_constructible_v<FChunk>);

	TChunkedPool() = default;
	TChunkedPool(TChunkedPool&&) noexcept = default;
	TChunkedPool& operator=(TChunkedPool&&) noexcept = default;

	// A copy holds room for each chunk's capacity again, so adding to the copy moves nothing.
	TChunkedPool(const TChunkedPool& Other) : OrderedKeys(Other.OrderedKeys)
	{
		Chunks.reserve(Other.Chunks.size());
		for (const FChunk& Source : Other.Chunks)
		{
			FChunk& Chunk = Chunks.emplace_back();
			Chunk.Map = Source.Map;
			Chunk.Map.Reserve(Source.Capacity);
			Chunk.Capacity = Source.Capacity;
		}
	}

	TChunkedPool& operator=(const TChunkedPool& Other)
	{
		if (this != &Other)
		{
			TChunkedPool Copy(Other);
			*this = std::move(Copy);
		}
		return *this;
	}

	// Drops every chunk and key; makes one chunk of capacity 2 x max(1024, Slack rounded up to a power of two).
	void Reset(int32 Slack = 0)
	{
		BF_CONTAINER_CHECK(Slack >= 0, "TChunkedPool::Reset with a negative slack");
		Chunks.clear();
		OrderedKeys.clear();
		AddChunk(2 * std::max(1024, static_cast<int32>(std::bit_ceil(static_cast<uint32>(std::max(Slack, 1))))));
	}

	// Stores Value under Key in the last chunk (making the first chunk with Reset when there is none,
	// and a chunk of twice the last capacity when the last is full). A key already in the last chunk has
	// its value replaced in place and the key order is left alone; otherwise the key is appended to the
	// order. Earlier chunks are not searched, so a key stored there is stored a second time.
	ValueType& Add(const KeyType& Key, ValueType Value)
	{
		if (Chunks.empty())
		{
			Reset(0);
		}
		if (Chunks.back().Map.Num() >= Chunks.back().Capacity)
		{
			AddChunk(2 * Chunks.back().Capacity);
		}
		MapType& Map = Chunks.back().Map;
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		if (ValueType* Present = Map.FindByHash(Hash, Key))
		{
			*Present = std::move(Value);
			return *Present;
		}
		OrderedKeys.push_back(Key);
		return Map.Add(Key, std::move(Value));
	}

	// The element stored under Key in the first chunk that holds it, or null.
	[[nodiscard]] ValueType* Find(const KeyType& Key)
	{
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		for (FChunk& Chunk : Chunks)
		{
			if (ValueType* Value = Chunk.Map.FindByHash(Hash, Key))
			{
				return Value;
			}
		}
		return nullptr;
	}

	[[nodiscard]] const ValueType* Find(const KeyType& Key) const { return const_cast<TChunkedPool*>(this)->Find(Key); }

	[[nodiscard]] bool Contains(const KeyType& Key) const { return Find(Key) != nullptr; }

	// Find of the key at this position of the key order (which must exist).
	[[nodiscard]] ValueType* FindByOrderedIndex(int32 Index)
	{
		BF_CONTAINER_CHECK(Index >= 0 && Index < NumOrdered(), "TChunkedPool ordered index out of range");
		return Find(OrderedKeys[static_cast<std::size_t>(Index)]);
	}

	[[nodiscard]] const ValueType* FindByOrderedIndex(int32 Index) const
	{
		return const_cast<TChunkedPool*>(this)->FindByOrderedIndex(Index);
	}

	// Removes Key from the first chunk that holds it and every occurrence from the key order.
	// Chunks are never freed by removals.
	void Remove(const KeyType& Key)
	{
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		for (FChunk& Chunk : Chunks)
		{
			if (Chunk.Map.FindByHash(Hash, Key) != nullptr)
			{
				Chunk.Map.Remove(Key);
				break;
			}
		}
		std::erase_if(OrderedKeys, [&Key](const KeyType& Ordered) { return KeyFuncs::Matches(Ordered, Key); });
	}

	// Makes room for Count more elements without moving any. When the last chunk has more than Count
	// free places nothing happens; otherwise a chunk of max(1024, shortfall rounded up to a power of two,
	// last capacity) is added (so also when exactly Count places are free).
	void Reserve(int32 Count)
	{
		BF_CONTAINER_CHECK(Count >= 0, "TChunkedPool::Reserve with a negative count");
		if (Chunks.empty())
		{
			Reset(0);
		}
		const FChunk& Last = Chunks.back();
		const int32 Free = Last.Capacity - Last.Map.Num();
		if (Free > Count)
		{
			return;
		}
		const int32 Shortfall = Count - Free;
		int32 NewCapacity = Shortfall < 1 ? 1024 : std::max(1024, static_cast<int32>(std::bit_ceil(static_cast<uint32>(Shortfall))));
		NewCapacity = std::max(NewCapacity, Last.Capacity);
		AddChunk(NewCapacity);
	}

	// Rebuilds the pool from the elements whose position in the key order has its bit set, keeping their
	// order (bits past the key order are ignored). Every element moves.
	void KeepOrderedIndices(const TBitArray& Keep)
	{
		std::vector<KeyType> Kept;
		Kept.reserve(static_cast<std::size_t>(Keep.CountSetBits()));
		for (int32 Index = Keep.Find(true); Index != INDEX_NONE && Index < NumOrdered(); Index = Keep.FindFrom(true, Index + 1))
		{
			Kept.push_back(OrderedKeys[static_cast<std::size_t>(Index)]);
		}
		TChunkedPool Rebuilt;
		Rebuilt.Reset(static_cast<int32>(Kept.size()));
		for (const KeyType& Key : Kept)
		{
			if (const ValueType* Value = Find(Key))
			{
				Rebuilt.Add(Key, *Value);
			}
		}
		*this = std::move(Rebuilt);
	}

	// Moves every element into one chunk of capacity max(1024, number of ordered keys rounded up to a
	// power of two), in key order; the key order is unchanged. Nothing happens when the order is empty.
	void Compact()
	{
		if (OrderedKeys.empty())
		{
			return;
		}
		FChunk Compacted;
		Compacted.Capacity = std::max(1024, static_cast<int32>(std::bit_ceil(static_cast<uint32>(NumOrdered()))));
		Compacted.Map.Reserve(Compacted.Capacity);
		for (const KeyType& Key : OrderedKeys)
		{
			ValueType* Value = Find(Key);
			if (Value != nullptr && !Compacted.Map.Contains(Key))
			{
				Compacted.Map.Add(Key, std::move(*Value));
			}
		}
		Chunks.clear();
		Chunks.push_back(std::move(Compacted));
	}

	// Calls Visit(Key, Value) for every stored element, chunk by chunk, each chunk in its map's order.
	template <typename VisitorType>
	void ForEach(VisitorType&& Visit)
	{
		for (FChunk& Chunk : Chunks)
		{
			for (auto& Pair : Chunk.Map)
			{
				Visit(static_cast<const KeyType&>(Pair.Key), Pair.Value);
			}
		}
	}

	template <typename VisitorType>
	void ForEach(VisitorType&& Visit) const
	{
		for (const FChunk& Chunk : Chunks)
		{
			for (const auto& Pair : Chunk.Map)
			{
				Visit(Pair.Key, Pair.Value);
			}
		}
	}

	// Number of stored elements over all chunks.
	[[nodiscard]] int32 Num() const
	{
		int32 Count = 0;
		for (const FChunk& Chunk : Chunks)
		{
			Count += Chunk.Map.Num();
		}
		return Count;
	}

	[[nodiscard]] const std::vector<KeyType>& GetOrderedKeys() const { return OrderedKeys; }
	[[nodiscard]] int32 NumOrdered() const { return static_cast<int32>(OrderedKeys.size()); }
	[[nodiscard]] int32 NumChunks() const { return static_cast<int32>(Chunks.size()); }
	[[nodiscard]] const FChunk& GetChunk(int32 Index) const { return Chunks.at(static_cast<std::size_t>(Index)); }

private:
	void AddChunk(int32 Capacity)
	{
		FChunk& Chunk = Chunks.emplace_back();
		Chunk.Map.Reserve(Capacity);
		Chunk.Capacity = Capacity;
	}

	std::vector<FChunk> Chunks;
	std::vector<KeyType> OrderedKeys;
};
