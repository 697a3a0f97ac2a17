// UBFToolsManagerComponent: the player controller's component "ToolsManagerComp", the path by which
// tools and states reach the data owner, the project, the change broker and the project history,
// and the holder of the drawing options they share.
#pragma once

#include "Platform/Framework/Components/ActorComponent.h"
#include "Source/Brackenfold/Enums/BFLevelReferenceModeFlags.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

class UBFDataObjectChangeBroker;
class UBFDataOwner;
class UBFProjectData;
class UBFProjectHistoryData;

class UBFToolsManagerComponent : public UActorComponent
{
	DECLARE_CLASS(UBFToolsManagerComponent, UActorComponent)

public:
	// Each reaches the owning player controller's data owner; null when the owner is not the
	// application's player controller or a step is missing.
	UBFDataOwner* GetDataOwner() const;
	UBFProjectData* GetProjectData() const;
	UBFDataObjectChangeBroker* GetChangeBroker() const;
	UBFProjectHistoryData* GetProjectHistory() const;

	// Whether a polyline that receives its first priority goes on top (else to the bottom).
	bool bNewPolyLinesWithHighestPriority = true;
	// Which levels beside the focused one are shown for reference; toggled bit by bit by the
	// workspace state, which then broadcasts OnLineReferenceFlagsChanged.
	EBFLevelReferenceModeFlags CurrentLineReferenceFlags = EBFLevelReferenceModeFlags::None;
	TBFNamedEvent<> OnLineReferenceFlagsChanged;
};
