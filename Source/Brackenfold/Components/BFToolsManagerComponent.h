// UBFToolsManagerComponent: the player controller's component "ToolsManagerComp", the path by which
// tools and states reach the data owner, the project, the change broker and the project history;
// it owns the selection data ("SelectionDataObject") and the focus manager ("FocusManager") and
// holds the drawing options the tools share.
#pragma once

#include "Platform/Framework/Components/ActorComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Enums/BFLevelReferenceModeFlags.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

class UBFDataObjectChangeBroker;
class UBFDataOwner;
class UBFDesignCanvas;
class UBFFocusManager;
class UBFProjectData;
class UBFProjectHistoryData;
class UBFSelectionData;

class UBFToolsManagerComponent : public UActorComponent
{
	DECLARE_CLASS(UBFToolsManagerComponent, UActorComponent)

public:
	UBFToolsManagerComponent();

	// Hands the focus manager its data owner.
	void BeginPlay() override;

	// Each reaches the owning player controller's data owner; null when the owner is not the
	// application's player controller or a step is missing.
	UBFDataOwner* GetDataOwner() const;
	UBFProjectData* GetProjectData() const;
	UBFDataObjectChangeBroker* GetChangeBroker() const;
	UBFProjectHistoryData* GetProjectHistory() const;
	// The design canvas of the root of the project's focus chain; null without one.
	UBFDesignCanvas* GetActiveCanvas() const;

	TObjectPtr<UBFSelectionData> SelectionData;
	TObjectPtr<UBFFocusManager> FocusManager;

	// Whether a polyline that receives its first priority goes on top (else to the bottom).
	bool bNewPolyLinesWithHighestPriority = true;
	// Which levels beside the focused one are shown for reference; toggled bit by bit by the
	// workspace state, which then broadcasts OnLineReferenceFlagsChanged.
	EBFLevelReferenceModeFlags CurrentLineReferenceFlags = EBFLevelReferenceModeFlags::None;
	TBFNamedEvent<> OnLineReferenceFlagsChanged;
};
