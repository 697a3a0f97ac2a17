// UBFSelectionData: what is selected and hovered: driver keys, product instances, the hovered
// inferenceable, the snapping candidates and the clipboard. Every change of the driver selection
// or the hover broadcasts OnSelectionStateChanged, every change of products
// OnSelectionProductStateChanged, and each then OnAnySelectionStateChanged.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/ActorComponent.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/Data/Structures/BFClipboard.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdRegistry.h"

#include <memory>
#include <vector>

class UBFSelectionData : public UActorComponent
{
	DECLARE_CLASS(UBFSelectionData, UActorComponent)

public:
	UBFSelectionData();

	int32 CurrentSelectionCandidateIndex = 0;
	FBFSelectionKey HoveredInferenceable;
	FBFClipboard Clipboard;
	// The selection ids of the meshes; made with the component (not for the class default object)
	// and shared with whoever writes or reads ids.
	std::shared_ptr<FBFSelectionIdRegistry> SelectionIdRegistry;

	TBFNamedEvent<const std::vector<FBFSelectionKeyStateChange>&> OnSelectionStateChanged;
	TBFNamedEvent<> OnAnySelectionStateChanged;
	TBFNamedEvent<> OnSelectionProductStateChanged;
};
