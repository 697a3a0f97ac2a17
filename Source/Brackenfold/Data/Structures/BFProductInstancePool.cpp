/*
 * Keeps product instances in a row of chunks, beside a list of ids that records the order in which
 * they were added. Lookups by id try the chunks in turn, while lookups by index go through the id
 * list first. Additions go to the last chunk, and a full one is followed by a new chunk instead of
 * being grown. Compact and KeepOrderedIndices rebuild the storage from copies, so pointers taken
 * before them must be fetched again. Instances on other levels are held as pairs of ids, which
 * GetInstances resolves through the project.
 */
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"

#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>
#include <bit>
#include <type_traits>

// Growing the chunk array must move chunks, never copy them, or their instances would move.
static_assert(std::is_nothrow_move_constructible_v<FBFProductInstancePoolStorageChunk>);

namespace
{
// Counts below 1 are treated as 1, and the result is a power of two no smaller than 1024: 300
// gives 1024 and 1500 gives 2048.
int32 RoomFor(int32 Count)
{
	const uint32 Wanted = static_cast<uint32>(std::max(Count, 1));
	return std::max(1024, static_cast<int32>(std::bit_ceil(Wanted)));
}

// Exact and in order, with no tolerance. The sizes are compared first so that std::equal cannot
// read past the end of B.
bool SameVectors(const std::vector<FVector>& A, const std::vector<FVector>& B)
{
	return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](const FVector& X, const FVector& Y) {
		return X.X == Y.X && X.Y == Y.Y && X.Z == Y.Z;
	});
}

bool SameVector(const FVector& A, const FVector& B)
{
	return A.X == B.X && A.Y == B.Y && A.Z == B.Z;
}

// Order and duplicates do not count: A, B, A matches B, A. Both differences are needed, since one
// alone would accept a proper subset.
bool SameIdSets(const std::vector<FGuid>& A, const std::vector<FGuid>& B)
{
	TSet<FGuid> SetA;
	SetA.Append(A);
	TSet<FGuid> SetB;
	SetB.Append(B);
	return SetA.Difference(SetB).Num() == 0 && SetB.Difference(SetA).Num() == 0;
}

// Holes are paired by position and compared by their points alone.
bool SameHoles(const std::vector<FBFPlanarHole>& A, const std::vector<FBFPlanarHole>& B)
{
	return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](const FBFPlanarHole& X, const FBFPlanarHole& Y) {
		return SameVectors(X.Points, Y.Points);
	});
}
}

void FBFProductInstancePool::Reset(int32 Slack)
{
	Chunks.clear();
	OrderedStructIds.clear();
	// A slack of 1500 gives 2 * 2048 = 4096 places, and a slack of 0 gives 2048.
	Chunks.emplace_back(2 * RoomFor(Slack));
	ExternalProductInstanceReferences.Empty();
}

void FBFProductInstancePool::Clear()
{
	Chunks.clear();
	OrderedStructIds.clear();
	ExternalProductInstanceReferences.Empty();
}

FBFProductInstance* FBFProductInstancePool::Add(const FBFProductInstance& Instance)
{
	if (Chunks.empty())
	{
		Reset(0);
	}
	// The stored copy is replaced where it lives, so neither its address nor its place in the
	// order changes and no stale copy stays behind in an earlier chunk.
	if (FBFProductInstance* Stored = Get(Instance.InstanceId))
	{
		*Stored = Instance;
		return Stored;
	}
	// Growing a full map could move its instances, so another chunk is opened. From the default
	// start the capacities run 2048, 4096, 8192.
	if (Chunks.back().IsFull())
	{
		const int32 NextCapacity = 2 * Chunks.back().GetCapacity();
		Chunks.emplace_back(NextCapacity);
	}
	// Only an id the pool does not hold yet gets here, so the order list gains no duplicates.
	OrderedStructIds.push_back(Instance.InstanceId);
	return &Chunks.back().Add(Instance);
}

FBFProductInstance* FBFProductInstancePool::Get(const FGuid& Id)
{
	// The search lives in the const overload; the cast only takes away the const that as_const
	// added.
	return const_cast<FBFProductInstance*>(std::as_const(*this).Get(Id));
}

// A miss costs one lookup per chunk; Compact brings that down to one.
const FBFProductInstance* FBFProductInstancePool::Get(const FGuid& Id) const
{
	for (const FBFProductInstancePoolStorageChunk& Chunk : Chunks)
	{
		if (const FBFProductInstance* Instance = Chunk.Find(Id))
		{
			return Instance;
		}
	}
	return nullptr;
}

FBFProductInstance* FBFProductInstancePool::GetByOrderedIndex(int32 Index)
{
	return const_cast<FBFProductInstance*>(std::as_const(*this).GetByOrderedIndex(Index));
}

const FBFProductInstance* FBFProductInstancePool::GetByOrderedIndex(int32 Index) const
{
	if (Index < 0 || Index >= static_cast<int32>(OrderedStructIds.size()))
	{
		BF_REPORT_FAILED_ASSERTION("Ordered instance index %d outside the %d instances of the pool", Index,
			static_cast<int32>(OrderedStructIds.size()));
		return nullptr;
	}
	return Get(OrderedStructIds[static_cast<std::size_t>(Index)]);
}

bool FBFProductInstancePool::Contains(const FGuid& Id) const
{
	return std::any_of(Chunks.begin(), Chunks.end(), [&Id](const FBFProductInstancePoolStorageChunk& Chunk) { return Chunk.Contains(Id); });
}

void FBFProductInstancePool::GetInstances(std::vector<FBFProductInstance*>& OutInstances, const UBFProjectData* Project)
{
	// In the order of the ids, which keeps an instance in its place from run to run: a chunk's map
	// gives a freed slot to the next instance added, so its order moves a new instance to the front.
	OutInstances.clear();
	OutInstances.reserve(OrderedStructIds.size());
	for (const FGuid& Id : OrderedStructIds)
	{
		if (FBFProductInstance* Instance = Get(Id))
		{
			OutInstances.push_back(Instance);
		}
	}
	if (Project == nullptr)
	{
		return;
	}
	// Each level is resolved once. A level without a plan is remembered as null, so its further
	// references are skipped without another search of the project.
	TMap<FGuid, FBFProductInstancePool*> PoolsByLevel;
	for (const auto& Reference : ExternalProductInstanceReferences)
	{
		FBFProductInstancePool** Pool = PoolsByLevel.Find(Reference.Value);
		if (Pool == nullptr)
		{
			const UBFLevelData* Level = Project->FindObjectByGuid<UBFLevelData>(Reference.Value);
			UBFCalculatedStructuralPlan* Plan = Level != nullptr ? Level->CalculatedStructuralPlan.Get() : nullptr;
			Pool = &PoolsByLevel.Add(Reference.Value, Plan != nullptr ? &Plan->Instances : nullptr);
		}
		if (*Pool != nullptr)
		{
			if (FBFProductInstance* Instance = (*Pool)->Get(Reference.Key))
			{
				OutInstances.push_back(Instance);
			}
		}
	}
}

bool FBFProductInstancePool::AreInstancesEquivalent(const FGuid& Id, const FBFProductInstancePool& Other, const FGuid& OtherId) const
{
	const FBFProductInstance* A = Get(Id);
	const FBFProductInstance* B = Other.Get(OtherId);
	if (A == nullptr || B == nullptr)
	{
		return true;
	}
	// Numbers are compared exactly, so a small rounding difference makes two instances differ. The
	// chain is written by hand: a field added to the instance has no say here until it is added
	// too.
	return A->ProductId == B->ProductId && A->VariantId == B->VariantId && A->Role == B->Role
		&& SameVectors(A->GetLogicalPositions(), B->GetLogicalPositions()) && A->Dimensionality.Value == B->Dimensionality.Value
		&& SameVectors(A->PhysicalPositions, B->PhysicalPositions) && SameVector(A->UpVector, B->UpVector)
		&& SameVector(A->ForwardVector, B->ForwardVector) && SameVector(A->DisplayOffset, B->DisplayOffset)
		&& A->OwnerId == B->OwnerId && A->LevelId == B->LevelId && A->PrecursorIndex == B->PrecursorIndex
		&& A->SignatureSuffix == B->SignatureSuffix && A->bIsValid == B->bIsValid && SameIdSets(A->Mates, B->Mates)
		&& A->SwapGroupId == B->SwapGroupId && SameIdSets(A->ConnectedInstanceIds, B->ConnectedInstanceIds)
		&& A->NotchType.Value == B->NotchType.Value && A->NotchDepth == B->NotchDepth && A->NotchHeight == B->NotchHeight
		&& A->NotchWidth == B->NotchWidth && A->bIsGravityStructure == B->bIsGravityStructure
		&& A->bIsLateralStructure == B->bIsLateralStructure && A->bIsProgramPartition == B->bIsProgramPartition
		&& A->bIsFacadeWall == B->bIsFacadeWall && A->FramingType == B->FramingType && SameHoles(A->Holes, B->Holes)
		&& A->bTopOfStack == B->bTopOfStack && A->bBottomOfStack == B->bBottomOfStack && A->Area == B->Area;
}

void FBFProductInstancePool::Compact()
{
	if (OrderedStructIds.empty())
	{
		return;
	}
	// Built aside because Get still reads the old chunks during the copy. The room is not doubled
	// as in Reset: 2048 instances fill their chunk exactly, and the next new id opens one of 4096.
	FBFProductInstancePoolStorageChunk Compacted(RoomFor(static_cast<int32>(OrderedStructIds.size())));
	for (const FGuid& Id : OrderedStructIds)
	{
		if (const FBFProductInstance* Instance = Get(Id))
		{
			Compacted.Add(*Instance);
		}
	}
	Chunks.clear();
	Chunks.push_back(std::move(Compacted));
}

void FBFProductInstancePool::Remove(const FGuid& Id)
{
	// Add keeps an id in one chunk at most, so the search can stop at the first hit. The chunk
	// itself stays, even when it becomes empty.
	for (FBFProductInstancePoolStorageChunk& Chunk : Chunks)
	{
		if (Chunk.Remove(Id) > 0)
		{
			break;
		}
	}
	// Later ids move down one place, so an index kept across a removal may name another instance.
	std::erase(OrderedStructIds, Id);
}

void FBFProductInstancePool::Reserve(int32 Count)
{
	BF_CHECK(Count >= 0);
	if (Chunks.empty())
	{
		Reset(0);
	}
	const FBFProductInstancePoolStorageChunk& Last = Chunks.back();
	const int32 Free = Last.GetCapacity() - Last.Num();
	if (Free > Count)
	{
		return;
	}
	// With 2000 of 2048 places taken, 48 are free. Reserve(100) falls short by 52, which calls for
	// 1024 places, raised to 2048 to match the last chunk. Reserve(48) has a shortfall of 0 and
	// ends at 2048 as well.
	const int32 Shortfall = Count - Free;
	const int32 Capacity = std::max(Shortfall < 1 ? 1024 : RoomFor(Shortfall), Last.GetCapacity());
	Chunks.emplace_back(Capacity);
}

int32 FBFProductInstancePool::CopyInstanceFrom(const FBFProductInstancePool& Other, const FGuid& Id)
{
	const FBFProductInstance* Source = Other.Get(Id);
	if (FBFProductInstance* Stored = Get(Id))
	{
		if (Source != nullptr)
		{
			*Stored = *Source;
		}
		return -1;
	}
	if (Source == nullptr)
	{
		return -1;
	}
	Add(*Source);
	// Add has just appended the id, so its place is the last one: with five ids before the call,
	// the result is 5.
	return static_cast<int32>(OrderedStructIds.size()) - 1;
}

int32 FBFProductInstancePool::CopyOrderedInstanceFrom(const FBFProductInstancePool& Other, int32 Index)
{
	const std::vector<FGuid>& OtherIds = Other.OrderedStructIds;
	if (Index < 0 || Index >= static_cast<int32>(OtherIds.size()))
	{
		BF_REPORT_FAILED_ASSERTION("Ordered instance index %d outside the %d instances of the pool", Index, static_cast<int32>(OtherIds.size()));
		return -1;
	}
	return CopyInstanceFrom(Other, OtherIds[static_cast<std::size_t>(Index)]);
}

void FBFProductInstancePool::CopyExternalReferencesFrom(const FBFProductInstancePool& Other)
{
	// Replaces the references held here; the two maps are not merged.
	ExternalProductInstanceReferences = Other.ExternalProductInstanceReferences;
}

void FBFProductInstancePool::KeepOrderedIndices(const TBitArray& Keep)
{
	// Bits past the end of the id list are ignored, and ids past the last bit are dropped: bits 1,
	// 0, 1 over A, B, C, D keep A and C.
	const int32 NumBits = std::min(Keep.Num(), static_cast<int32>(OrderedStructIds.size()));
	std::vector<FGuid> Ids;
	Ids.reserve(static_cast<std::size_t>(Keep.CountSetBits(0, NumBits)));
	for (int32 Index = 0; Index < NumBits; ++Index)
	{
		if (Keep[Index])
		{
			Ids.push_back(OrderedStructIds[static_cast<std::size_t>(Index)]);
		}
	}
	FBFProductInstancePool Kept;
	Kept.Reset(static_cast<int32>(Ids.size()));
	// The move at the end replaces every member, so the owner's set has to be carried over by
	// hand.
	Kept.OwnerSet = OwnerSet;
	for (const FGuid& Id : Ids)
	{
		if (const FBFProductInstance* Instance = Get(Id))
		{
			Kept.Add(*Instance);
		}
	}
	*this = std::move(Kept);
}
