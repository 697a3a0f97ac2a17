// UBFSpaceData: one room-like area of a key plan found by the plan analysis: its outline, the plan
// nodes that bound it, its area and its space type. The user selects spaces but never deletes them.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Structures/BFEdgeLoop.h"
#include "Source/Brackenfold/Enums/BFSpaceTypeContributionsFlags.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <vector>

class UBFProjectData;

class UBFSpaceData : public UBFBaseDataObject, public IBFRestorableData, public IBFSelectableData, public IBFDeleteableData
{
	DECLARE_CLASS(UBFSpaceData, UBFBaseDataObject)

public:
	UBFSpaceData();

	bool CanBeDeleted() const override { return false; }

	// The project's space types, by name without regard to ASCII case.
	std::vector<TObjectPtr<UBFSpaceTypeData>> GetAssignableSpaceTypes() const;
	// The assigned type, else the project's default space type.
	UBFSpaceTypeData* GetSpaceType() const;
	// The void flag of the space's own type; false without one (no default type stands in).
	[[nodiscard]] bool IsVoidSpace() const;
	// Binds the space to the type's change and deletion (once each), broadcasts OnSpaceTypeChanged
	// when the type differs, and always queues the space's outgoing change.
	void SetSpaceType(UBFSpaceTypeData* NewSpaceType);
	// White without an assigned type, whatever the default type's colour.
	FLinearColor GetSpaceColor() const;

	// What the spaces pipeline found: the nodes (in the set's order), loops and owner; queues the
	// outgoing change and broadcasts OnChanged.
	void SetPipelineData(const TSet<FGuid>& NodeIds, const std::vector<FBFEdgeLoop>& Loops, const FGuid& Owner);

	// The key plan's path followed by "spaces" and the space.
	FBFCrdtChangePath GetChangePath() const;
	void QueueOutgoingChange() const;
	// Reads a new space from its document object (loops and nodes appended). An unknown space type
	// id gets a stub type in the project that the type's own document object fills later.
	void InitFromCrdt(const BFSchema::space& Object, UBFProjectData* Project);

	// The key of the space's face under the focus's tip; none without loops.
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override;
	// Within the distance of an edge of the outer loop.
	bool IsNearOutline(const FVector2D& Point, float Distance) const;
	// Strictly inside the bounds of the outer loop's points.
	bool IsInsideBounds(const FVector2D& Point) const;
	// Whether the space's type (or the default one) counts towards any of the totals in Flags;
	// false without either.
	bool ContributesTo(EBFSpaceTypeContributionsFlags Flags) const;

	// The outer loop first, then the holes.
	std::vector<FBFEdgeLoop> EdgeLoops;
	std::vector<FGuid> Nodes;
	FGuid OwnerGuid;
	uint32 TopologyHash = 0;
	// Not yet computed while negative.
	float Area = -1.0f;
	// None means the project's default space type.
	TObjectPtr<UBFSpaceTypeData> SpaceTypeData;
	bool bIsValid = true;

	TBFNamedEvent<> OnSpaceTypeChanged;

private:
	UBFSpaceTypeData* GetDefaultSpaceType() const;
	void HandleSpaceTypeChanged(UBFSpaceTypeData* SpaceType);
	void HandleAfterSpaceTypeDeleted(UObject* SpaceType);
};
