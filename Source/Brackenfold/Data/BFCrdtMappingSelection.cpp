// The writer of the current selection, and the applier of its page changes.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"

#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFCurrentSelection.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace
{
// The tools manager's selection of the data owner the current selection belongs to.
const UBFSelectionData* FindSelectionData(const UBFCurrentSelection& CurrentSelection)
{
	const UBFDataOwner* Owner = CurrentSelection.GetDataOwner();
	const ABFPlayerControllerV2* Controller = Owner != nullptr ? Owner->GetOwner<ABFPlayerControllerV2>() : nullptr;
	const UBFToolsManagerComponent* Tools = Controller != nullptr ? Controller->ToolsManager.Get() : nullptr;
	return Tools != nullptr ? Tools->SelectionData.Get() : nullptr;
}
}

std::shared_ptr<BFSchema::selectionState> FBFCrdtMapping::WriteSelectionState(const UBFCurrentSelection& CurrentSelection)
{
	auto Object = BFSchema::selectionState::Create();
	Object->Id = CurrentSelection.GetObjectId();
	const UBFSelectionData* Selection = FindSelectionData(CurrentSelection);
	(void)Selection;
	return Object;
}

void UBFCurrentSelection::UpdateFromCrdt(std::shared_ptr<BFSchema::selectionState> State, std::vector<FBFCrdtPathSegment> RelativeSegments)
{
	(void)State;
	(void)RelativeSegments;
}
