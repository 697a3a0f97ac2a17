/*
 * Answers are held in two hash tables, one filled by the run going on and one left by the run
 * before. A lookup goes by an outline's hash first and then compares coordinates bit by bit, so a
 * hash collision cannot return another outline's answer. BeginRun comes first and shifts the
 * tables; Recall and Add then work on them without a lock, so one thread at a time may call them.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedAnswers.h"

#include <bit>

namespace
{
	// FNV-1a over the coordinates' bits and the loops' sizes: equal outlines hash alike.
	uint64 HashOutline(const FBFSeedAnswers::FLoops& Outline)
	{
		uint64 Hash = 14695981039346656037ull;
		const auto Mix = [&Hash](uint64 Value) {
			Hash ^= Value;
			Hash *= 1099511628211ull;
		};
		for (const std::vector<FVector2D>& Loop : Outline)
		{
			// The size keeps two loops of three points apart from one loop of the same six.
			Mix(Loop.size());
			for (const FVector2D& Point : Loop)
			{
				Mix(std::bit_cast<uint64>(Point.X));
				Mix(std::bit_cast<uint64>(Point.Y));
			}
		}
		return Hash;
	}

	// Exactly the same coordinates: a NaN matches the NaN of the same bits.
	bool SameLoops(const FBFSeedAnswers::FLoops& A, const FBFSeedAnswers::FLoops& B)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		for (std::size_t Loop = 0; Loop < A.size(); ++Loop)
		{
			if (A[Loop].size() != B[Loop].size())
			{
				return false;
			}
			for (std::size_t Point = 0; Point < A[Loop].size(); ++Point)
			{
				if (std::bit_cast<uint64>(A[Loop][Point].X) != std::bit_cast<uint64>(B[Loop][Point].X)
					|| std::bit_cast<uint64>(A[Loop][Point].Y) != std::bit_cast<uint64>(B[Loop][Point].Y))
				{
					return false;
				}
			}
		}
		return true;
	}

	bool SameSeeds(const std::vector<FBFSeedAnswers::FLoops>& A, const std::vector<FBFSeedAnswers::FLoops>& B)
	{
		if (A.size() != B.size())
		{
			return false;
		}
		for (std::size_t Index = 0; Index < A.size(); ++Index)
		{
			if (!SameLoops(A[Index], B[Index]))
			{
				return false;
			}
		}
		return true;
	}
}

void FBFSeedAnswers::BeginRun(const std::vector<FLoops>& InSeeds, bool bInEqualOutlineFirst)
{
	// bHasRun keeps a first run over no seeds from passing as a repeat.
	if (bHasRun && bInEqualOutlineFirst == bEqualOutlineFirst && SameSeeds(InSeeds, Seeds))
	{
		Previous = std::move(Current);
		// A moved-from table has no guaranteed content, so it is emptied explicitly.
		Current.clear();
		return;
	}
	Seeds = InSeeds;
	bEqualOutlineFirst = bInEqualOutlineFirst;
	bHasRun = true;
	Previous.clear();
	Current.clear();
}

std::pair<FBFSeedAnswers::FLoops, std::optional<int32>>* FBFSeedAnswers::FindIn(FTable& Table, uint64 Hash, const FLoops& Outline)
{
	const auto Found = Table.find(Hash);
	if (Found == Table.end())
	{
		return nullptr;
	}
	for (auto& Entry : Found->second)
	{
		if (SameLoops(Entry.first, Outline))
		{
			return &Entry;
		}
	}
	return nullptr;
}

const std::optional<int32>* FBFSeedAnswers::Recall(const FLoops& Outline)
{
	const uint64 Hash = HashOutline(Outline);
	if (const auto* Entry = FindIn(Current, Hash, Outline))
	{
		return &Entry->second;
	}
	auto* Earlier = FindIn(Previous, Hash, Outline);
	if (Earlier == nullptr)
	{
		return nullptr;
	}
	// This may rehash Current, but Earlier points into Previous and stays valid.
	std::vector<std::pair<FLoops, std::optional<int32>>>& Entries = Current[Hash];
	Entries.emplace_back(std::move(Earlier->first), Earlier->second);
	// The moved entry is left empty: no outline of a search matches it again.
	Earlier->first.clear();
	Earlier->second.reset();
	// The pointer lasts until the next entry under this hash is added, so callers copy the answer
	// at once.
	return &Entries.back().second;
}

void FBFSeedAnswers::Add(const FLoops& Outline, std::optional<int32> Answer)
{
	const uint64 Hash = HashOutline(Outline);
	// A second answer for the same outline is dropped; the first stays.
	if (FindIn(Current, Hash, Outline) == nullptr)
	{
		Current[Hash].emplace_back(Outline, Answer);
	}
}
