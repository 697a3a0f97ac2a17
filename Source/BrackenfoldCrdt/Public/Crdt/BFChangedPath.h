// One changed object reported by the shared document's incoming phase: where in the document the
// page changed something, cut back to the deepest object with an "_id" on that path, and, once the
// data owner has resolved it against its project, which data object owns the change and where below
// it the change lies. Two changed paths under the same object at the same place are equal.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtPathSegment.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class FBFCrdtTransaction;

class FBFChangedPath
{
public:
	FBFChangedPath() = default;
	explicit FBFChangedPath(std::vector<FBFCrdtPathSegment> InSegments) : Segments(std::move(InSegments)) {}

	// In the incoming phase's read transaction: walks Segments from Root as far as the document has
	// them, records every level and every map with a text "_id", cuts the path back to the deepest
	// such object and takes its id as ObjectId.
	void ResolveInDocument(const CrdtBranch* Root, FBFCrdtTransaction& Transaction);
	// Game thread, for the data owner: climbs from the deepest object until ProjectHolds knows its
	// id (the root counts as the project), collecting the segments climbed over in RelativeSegments.
	// Nothing is resolved when no object on the path is known.
	void ResolveAgainstProject(const FGuid& ProjectId, const std::function<bool(const FGuid& Id)>& ProjectHolds);

	friend bool operator==(const FBFChangedPath& A, const FBFChangedPath& B)
	{
		return A.ObjectId == B.ObjectId && A.Segments == B.Segments;
	}

	std::vector<FBFCrdtPathSegment> Segments;
	FGuid ObjectId;
	// The root map and every map with a text "_id" met along the path, root first.
	std::vector<std::pair<FGuid, CrdtBranchId>> Objects;
	// Every level walked, root first.
	std::vector<CrdtBranchId> Branches;
	std::optional<FGuid> ResolvedObjectId;
	// From the resolved object's own map down to the change, in path order.
	std::vector<FBFCrdtPathSegment> RelativeSegments;

private:
	void CutBackToLastObject();
};

uint32 GetTypeHash(const FBFChangedPath& Path);

namespace BFCrdtBranch
{
	// Whether two identities name the same shared type.
	bool SameBranch(const CrdtBranchId& A, const CrdtBranchId& B);
}
