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

#include <vector>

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
	void SetSpaceType(UBFSpaceTypeData* NewSpaceType);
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
};
