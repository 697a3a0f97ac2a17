/*
 * Turns the path of a change into the identified object it belongs to. ResolveInDocument walks the
 * segments down from the root branch, notes every map with an id, and cuts the path back to the
 * deepest one. ResolveAgainstProject then climbs from there to the nearest object the project
 * holds and collects the segments left behind. Throughout, Branches holds the root plus one entry
 * per segment, which lets CutBack drop both together.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFChangedPath.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"

#include <algorithm>
#include <cstring>

using namespace BFCrdtCalls;

namespace BFCrdtBranch
{
	bool SameBranch(const CrdtBranchId& A, const CrdtBranchId& B)
	{
		// Once these match, two names have equal lengths, so the memcmp stays within both: a name
		// of 5 bytes has -5 here, and 5 bytes are compared.
		if (A.client_or_len != B.client_or_len)
		{
			return false;
		}
		if (A.client_or_len < 0)
		{
			// A root type: minus the length of its name, and the name's bytes.
			return A.value.name == B.value.name || std::memcmp(A.value.name, B.value.name, static_cast<std::size_t>(-A.client_or_len)) == 0;
		}
		return A.value.clock == B.value.clock;
	}
}

void FBFChangedPath::ResolveInDocument(const CrdtBranch* Root, FBFCrdtTransaction& Transaction)
{
	Objects.clear();
	Branches.clear();
	if (Root == nullptr || !Transaction.IsValid())
	{
		return;
	}
	const CrdtBranchId RootId = crdt_branch_id(Root);
	// The root is entered without asking for an id, so Objects is never empty when its last entry
	// is read below.
	Objects.emplace_back(Transaction.ReadId(Root), RootId);
	Branches.push_back(RootId);
	const CrdtBranch* Current = Root;
	bool bCurrentIsMap = true;
	std::size_t Walked = 0;
	for (const FBFCrdtPathSegment& Segment : Segments)
	{
		const FPathStep Step = StepInto(Current, bCurrentIsMap, Segment, Transaction.Get());
		if (Step.Branch == nullptr)
		{
			// A segment that leads to no map or array ends the walk; what was reached so far still
			// counts.
			break;
		}
		Current = Step.Branch;
		bCurrentIsMap = Step.bIsMap;
		Branches.push_back(crdt_branch_id(Current));
		// Arrays and maps without an id are levels of the path but not objects, so they go into
		// Branches only.
		if (bCurrentIsMap && Transaction.HasId(Current))
		{
			Objects.emplace_back(Transaction.ReadId(Current), Branches.back());
		}
		++Walked;
	}
	// The segments past the walk name nothing that exists.
	Segments.resize(Walked);
	// For segments "walls", 2, "points", where only the map at index 2 has an id, "points" is
	// dropped and ObjectId becomes that map's id.
	CutBackToLastObject();
	ObjectId = Objects.back().first;
}

namespace
{
	using FObjects = std::vector<std::pair<FGuid, CrdtBranchId>>;

	// Drops the levels below the last object; returns the dropped segments, deepest first.
	std::vector<FBFCrdtPathSegment> CutBack(const FObjects& Objects, std::vector<CrdtBranchId>& Branches, std::vector<FBFCrdtPathSegment>& Segments)
	{
		std::vector<FBFCrdtPathSegment> Removed;
		while (!Objects.empty() && !Branches.empty() && !BFCrdtBranch::SameBranch(Branches.back(), Objects.back().second))
		{
			Branches.pop_back();
			if (!Segments.empty())
			{
				Removed.push_back(std::move(Segments.back()));
				Segments.pop_back();
			}
		}
		return Removed;
	}
}

void FBFChangedPath::CutBackToLastObject()
{
	(void)CutBack(Objects, Branches, Segments);
}

void FBFChangedPath::ResolveAgainstProject(const FGuid& ProjectId, const std::function<bool(const FGuid& Id)>& ProjectHolds)
{
	RelativeSegments.clear();
	ResolvedObjectId.reset();
	// The climb works on copies: the path itself, an entry of a set, keeps its identity.
	FObjects Climb = Objects;
	std::vector<CrdtBranchId> ClimbBranches = Branches;
	std::vector<FBFCrdtPathSegment> ClimbSegments = Segments;
	// An invalid id never counts as known, so it is not passed to ProjectHolds.
	const auto Known = [&](const FGuid& Id) { return Id.IsValid() && (Id == ProjectId || ProjectHolds(Id)); };
	while (!Climb.empty())
	{
		if (Known(Climb.back().first))
		{
			ResolvedObjectId = Climb.back().first;
			break;
		}
		if (ClimbSegments.empty())
		{
			// At the root: the project itself.
			ResolvedObjectId = ProjectId;
			break;
		}
		// Gives up the unknown object and falls back to the next one above, taking the segments
		// between them along.
		Climb.pop_back();
		std::vector<FBFCrdtPathSegment> Removed = CutBack(Climb, ClimbBranches, ClimbSegments);
		RelativeSegments.insert(RelativeSegments.end(), std::make_move_iterator(Removed.begin()), std::make_move_iterator(Removed.end()));
	}
	// Segments were gathered deepest first. Climbing from "walls", 2 to the root collects 2,
	// "walls", and reversing restores the order from the resolved object downwards.
	std::reverse(RelativeSegments.begin(), RelativeSegments.end());
}

uint32 GetTypeHash(const FBFChangedPath& Path)
{
	// Both hashed fields are changed by ResolveInDocument, so a path must be resolved in its
	// document before it enters a hash set. ResolveAgainstProject touches neither.
	return HashCombine(::GetTypeHash(Path.ObjectId), GetTypeHash(Path.Segments));
}
