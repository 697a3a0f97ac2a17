// UBFCurrentSelection: stands in the app state for the persisted current selection.
#pragma once

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtPathSegment.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <vector>

class UBFCurrentSelection : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFCurrentSelection, UBFBaseDataObject)

public:
	// A page change of the current selection.
	void UpdateFromCrdt(std::shared_ptr<BFSchema::selectionState> State, std::vector<FBFCrdtPathSegment> RelativeSegments);
};
