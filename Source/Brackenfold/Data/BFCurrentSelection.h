// UBFCurrentSelection: the app state's current selection, mirrored into the shared document as its
// "currentSelection". A page change is resolved against the project and applied to the selection
// data, moving the focus when the selected objects live in another; a native change is queued so
// that the document follows.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtPathSegment.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <vector>

class UBFCurrentSelection : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFCurrentSelection, UBFBaseDataObject)

public:
	// A page change of the current selection; the path is not used.
	void UpdateFromCrdt(std::shared_ptr<BFSchema::selectionState> State, std::vector<FBFCrdtPathSegment> RelativeSegments);
	// Clears the selections and rebuilds them from the document's selected drivers and product
	// instances; "hoveredDrivers" is not read. When nothing resolves, the empty selection is
	// written back.
	void ApplyCrdtSelection(const BFSchema::selectionState& State);
	// The app state's path followed by "currentSelection".
	FBFCrdtChangePath GetChangePath() const;
	void QueueOutgoingChange() const;

	// The keys of everything selectable in the current focus, gathered from the focus's root down.
	TSet<FBFSelectionKey> GetSelectableKeysInFocus() const;
};
