// UBFAppState: the application state a project keeps: the range of polyline priorities handed out
// so far (a polyline drawn on top takes HighestPriority + 1, one drawn below all LowestPriority - 1),
// camera views, errors, the default space type and the current selection.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFCurrentSelection.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/Structures/BFErrorList.h"
#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <vector>

class UBFDataOwner;

class UBFAppState : public UBFBaseDataObject
{
	DECLARE_CLASS(UBFAppState, UBFBaseDataObject)

public:
	// HighestPriority + 1, kept as the new HighestPriority.
	int32 GetNextHighestPriority() { return ++HighestPriority; }
	// LowestPriority - 1, kept as the new LowestPriority.
	int32 GetNextLowestPriority() { return --LowestPriority; }
	// A range that has room at both ends: HighestPriority above LowestPriority and not negative.
	bool HasSanePriorities() const { return HighestPriority > LowestPriority && HighestPriority >= 0; }
	// The project's path and the key "appState".
	FBFCrdtChangePath GetChangePath() const;
	std::shared_ptr<BFSchema::appState> WriteCrdtObject() const;
	// Queues the app state's error list, List, as an outgoing change of the data owner.
	static void QueueErrorListChange(const FBFErrorList& List, UBFDataOwner* DataOwner);
	// A page change of the app state: only a change of "currentSelection" is taken over.
	// The whole app state from the document: priorities, camera views, a visibility state owner of
	// its own, the default space type (kept when the library has none of its id) and the current
	// selection (kept as an object while its id stays).
	void InitFromCrdt(const std::shared_ptr<BFSchema::appState>& Object);
	void ApplyCrdtUpdate(std::shared_ptr<BFSchema::appState> Object, std::vector<FBFCrdtPathSegment> RemainingPath);

	int32 LowestPriority = 0;
	int32 HighestPriority = -1;
	FBFProjectCameraViews CameraViews;
	TObjectPtr<UBFVisibilityStateOwner> VisibilityStateOwner;
	FBFErrorList ErrorList;
	TObjectPtr<UBFSpaceTypeData> DefaultProjectSpaceType;
	TObjectPtr<UBFCurrentSelection> CurrentSelection;
};
