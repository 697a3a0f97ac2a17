// FBFCalculatedSpace: one group of face loops that the space analysis found, as the simplified
// plan's node ids around each loop (outer loop first), with every plan node on them and the owner
// whose nodes all lie on its one perimeter. Two spaces are equal when their perimeters list the same
// ids in the same order; the hash does not depend on where a loop starts or which way it runs.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include "Platform/Core/Math/Vector2D.h"

#include <vector>

class FBFKeyplanAnalysisData;
class UBFSpaceData;

struct FBFCalculatedSpace
{
	// The space object's id, once one is given.
	FBFDataObjectKey Id;
	std::vector<std::vector<FGuid>> Perimeters;
	bool bCalculated = false;
	// Every plan node on the perimeters: representatives and the nodes merged into them.
	TSet<FGuid> NodeIds;
	// The owner all of whose nodes lie on the single perimeter; zero when none was found.
	FGuid OwnerId;
	// The type the space inherits from the space it continues; the zero key for none.
	FBFDataObjectKey SpaceTypeKey;

	// Fills NodeIds through the data's simplified plan and, for a single perimeter, picks OwnerId
	// among the owners of the plan graph whose nodes are all on it (the one with most nodes).
	void Calculate(const FBFKeyplanAnalysisData& Data);

	// The hash the space object keeps to be found again: 0 without an outer perimeter.
	[[nodiscard]] uint32 GetTopologyHash() const;
	// The perimeters as positions of the data's current input set, one array per perimeter.
	[[nodiscard]] std::vector<std::vector<FVector2D>> GetEdgeLoopPoints(const FBFKeyplanAnalysisData& Data) const;
	// Writes the loops, area, nodes, owner and space type into the space object.
	void ApplyToSpace(UBFSpaceData& Space, const FBFKeyplanAnalysisData& Data) const;

	friend bool operator==(const FBFCalculatedSpace& A, const FBFCalculatedSpace& B) { return A.Perimeters == B.Perimeters; }
};

[[nodiscard]] uint32 GetTypeHash(const FBFCalculatedSpace& Space);
