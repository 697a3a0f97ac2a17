// A growable array of bits: one bit per entry of some other list (allocation flags, keep masks).
#pragma once

#include "Platform/Core/Containers/ContainerCheck.h"
#include "Platform/Core/CoreTypes.h"

#include <bit>
#include <vector>

class TBitArray
{
public:
	// Writable view of one bit, as returned by the non-const operator[].
	class FBitReference
	{
	public:
		FBitReference(uint32& InWord, uint32 InMask) : Word(InWord), Mask(InMask) {}

		operator bool() const { return (Word & Mask) != 0; }

		FBitReference& operator=(bool bValue)
		{
			Word = bValue ? (Word | Mask) : (Word & ~Mask);
			return *this;
		}

		FBitReference& operator=(const FBitReference& Other) { return *this = static_cast<bool>(Other); }

	private:
		uint32& Word;
		uint32 Mask;
	};

	TBitArray() = default;
	TBitArray(bool bValue, int32 InNumBits) { Init(bValue, InNumBits); }

	// Makes the array hold NumBits bits, all set to bValue.
	void Init(bool bValue, int32 InNumBits)
	{
		BF_CONTAINER_CHECK(InNumBits >= 0, "TBitArray::Init with a negative size");
		NumBits = InNumBits;
		Words.assign(WordCount(InNumBits), bValue ? ~0u : 0u);
		ClearUnusedBits();
	}

	// Grows or shrinks to NumBits; new bits take bValueForNewBits.
	void SetNum(int32 InNumBits, bool bValueForNewBits)
	{
		BF_CONTAINER_CHECK(InNumBits >= 0, "TBitArray::SetNum with a negative size");
		const int32 OldNumBits = NumBits;
		NumBits = InNumBits;
		Words.resize(WordCount(InNumBits), 0u);
		if (InNumBits > OldNumBits)
		{
			SetRange(OldNumBits, InNumBits - OldNumBits, bValueForNewBits);
		}
		ClearUnusedBits();
	}

	// Appends one bit and returns its index.
	int32 Add(bool bValue)
	{
		const int32 Index = NumBits;
		if ((NumBits & 31) == 0)
		{
			Words.push_back(0u);
		}
		++NumBits;
		if (bValue)
		{
			Words[Index >> 5] |= 1u << (Index & 31);
		}
		return Index;
	}

	// Drops every bit; Slack is the number of bits to keep room for.
	void Empty(int32 Slack = 0)
	{
		NumBits = 0;
		Words.clear();
		if (Slack == 0)
		{
			Words.shrink_to_fit();
		}
		else
		{
			Words.reserve(WordCount(Slack));
		}
	}

	// Drops every bit and keeps the room.
	void Reset()
	{
		NumBits = 0;
		Words.clear();
	}

	[[nodiscard]] int32 Num() const { return NumBits; }
	[[nodiscard]] bool IsEmpty() const { return NumBits == 0; }
	[[nodiscard]] bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < NumBits; }

	[[nodiscard]] bool operator[](int32 Index) const
	{
		BF_CONTAINER_CHECK(IsValidIndex(Index), "TBitArray index out of range");
		return (Words[Index >> 5] >> (Index & 31)) & 1u;
	}

	FBitReference operator[](int32 Index)
	{
		BF_CONTAINER_CHECK(IsValidIndex(Index), "TBitArray index out of range");
		return FBitReference(Words[Index >> 5], 1u << (Index & 31));
	}

	// Sets Count bits from Index on to bValue.
	void SetRange(int32 Index, int32 Count, bool bValue)
	{
		BF_CONTAINER_CHECK(Index >= 0 && Count >= 0 && Index + Count <= NumBits, "TBitArray::SetRange out of range");
		for (int32 Bit = Index; Bit < Index + Count; ++Bit)
		{
			uint32& Word = Words[Bit >> 5];
			const uint32 Mask = 1u << (Bit & 31);
			Word = bValue ? (Word | Mask) : (Word & ~Mask);
		}
	}

	// Number of set bits in [From, To); the whole array by default.
	[[nodiscard]] int32 CountSetBits(int32 From = 0, int32 To = INDEX_NONE) const
	{
		if (To == INDEX_NONE)
		{
			To = NumBits;
		}
		BF_CONTAINER_CHECK(From >= 0 && From <= To && To <= NumBits, "TBitArray::CountSetBits out of range");
		int32 Count = 0;
		for (int32 Bit = From; Bit < To;)
		{
			if ((Bit & 31) == 0 && Bit + 32 <= To)
			{
				Count += std::popcount(Words[Bit >> 5]);
				Bit += 32;
			}
			else
			{
				Count += (Words[Bit >> 5] >> (Bit & 31)) & 1u;
				++Bit;
			}
		}
		return Count;
	}

	// Index of the first bit equal to bValue at or after Start, or INDEX_NONE.
	[[nodiscard]] int32 FindFrom(bool bValue, int32 Start) const
	{
		if (Start < 0)
		{
			Start = 0;
		}
		const uint32 Invert = bValue ? 0u : ~0u;
		for (int32 WordIndex = Start >> 5; WordIndex < static_cast<int32>(Words.size()); ++WordIndex)
		{
			uint32 Candidates = Words[WordIndex] ^ Invert;
			if (WordIndex == (Start >> 5))
			{
				Candidates &= ~0u << (Start & 31);
			}
			if (Candidates != 0)
			{
				const int32 Index = (WordIndex << 5) + std::countr_zero(Candidates);
				return Index < NumBits ? Index : INDEX_NONE;
			}
		}
		return INDEX_NONE;
	}

	[[nodiscard]] int32 Find(bool bValue) const { return FindFrom(bValue, 0); }

	// Index of the last bit equal to bValue, or INDEX_NONE.
	[[nodiscard]] int32 FindLast(bool bValue) const
	{
		for (int32 Index = NumBits - 1; Index >= 0; --Index)
		{
			if ((*this)[Index] == bValue)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	[[nodiscard]] bool Contains(bool bValue) const { return Find(bValue) != INDEX_NONE; }

	friend bool operator==(const TBitArray& A, const TBitArray& B)
	{
		return A.NumBits == B.NumBits && A.Words == B.Words;
	}

private:
	static std::size_t WordCount(int32 Bits) { return static_cast<std::size_t>((Bits + 31) >> 5); }

	// Bits past NumBits stay clear so that whole-word counts and searches need no masking.
	void ClearUnusedBits()
	{
		if ((NumBits & 31) != 0)
		{
			Words.back() &= ~(~0u << (NumBits & 31));
		}
	}

	std::vector<uint32> Words;
	int32 NumBits = 0;
};
