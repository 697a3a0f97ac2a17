/*
 * Hands out the priorities that order polylines, finds duplicates and renumbers a whole project.
 * The range in use lives in the project's app state, which gives the next number above or below
 * it; a polyline reaches it through its project. EnsurePriority fills in a missing number, at the
 * top or bottom as the tools manager says. ReassignAllPriorities resets the range and then has
 * each live polyline take the next highest number in its old order.
 */
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

#include <algorithm>
#include <unordered_set>

namespace
{
constexpr uint16 PriorityChanged = ToMask(EBFDataObjectChangeFlags::Geometry | EBFDataObjectChangeFlags::Shape);

UBFProjectData* FindProject(const UObject* Context)
{
	if (Context == nullptr)
	{
		return nullptr;
	}
	if (const UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Context))
	{
		return DataObject->GetProjectData(/*bThroughDataOwner=*/false);
	}
	return Context->GetTypedOuter<UBFProjectData>();
}

UBFAppState* FindAppState(const UBFPolyLineData* Polyline)
{
	UBFProjectData* Project = Polyline->GetProjectData(/*bThroughDataOwner=*/false);
	return Project != nullptr ? Project->AppState.Get() : nullptr;
}

// Without a tools manager new polylines go on top.
bool NewPolylinesGoOnTop(const UBFPolyLineData* Polyline)
{
	const UBFDataOwner* DataOwner = Polyline->GetDataOwner();
	const ABFPlayerControllerV2* Controller = DataOwner != nullptr ? DataOwner->GetTypedOuter<ABFPlayerControllerV2>() : nullptr;
	const UBFToolsManagerComponent* ToolsManager = Controller != nullptr ? Controller->ToolsManager.Get() : nullptr;
	return ToolsManager == nullptr || ToolsManager->bNewPolyLinesWithHighestPriority;
}

// A deleted polyline that is not collected yet holds no priority: an undo may have put a copy of
// it in its place.
template <typename FunctionType>
void ForEachPolyline(const UBFProjectData* Project, FunctionType&& Function)
{
	// Returning true goes on to the next object. Anything that is not a polyline, or is being
	// deleted, is passed over, and Function can stop the walk by returning false.
	ForEachObjectWithOuterBreakable(Project, [&Function](UObject* Object) {
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object);
		return Polyline == nullptr || Polyline->IsBeingDeleted() || Function(Polyline);
	});
}
}

void UBFPolyLineData::SetHighestPriority()
{
	// Without a project or app state the number stays as it was, but the change is still
	// published.
	if (UBFAppState* AppState = FindAppState(this))
	{
		Priority = AppState->GetNextHighestPriority();
	}
	PublishChange(PriorityChanged);
}

void UBFPolyLineData::SetLowestPriority()
{
	if (UBFAppState* AppState = FindAppState(this))
	{
		Priority = AppState->GetNextLowestPriority();
	}
	PublishChange(PriorityChanged);
}

void UBFPolyLineData::EnsurePriority()
{
	// Makes repeated calls harmless: a number already given, or read from JSON, is not replaced.
	if (Priority != UnassignedPriority)
	{
		return;
	}
	if (NewPolylinesGoOnTop(this))
	{
		SetHighestPriority();
	}
	else
	{
		SetLowestPriority();
	}
}

bool UBFPolyLineData::HasDuplicatePriorities(const UObject* Context)
{
	const UBFProjectData* Project = FindProject(Context);
	if (Project == nullptr)
	{
		return false;
	}
	std::unordered_set<int32> Seen;
	Seen.reserve(static_cast<size_t>(Project->NumRegisteredObjects()));
	bool bDuplicate = false;
	ForEachPolyline(Project, [&](UBFPolyLineData* Polyline) {
		// Overwritten for each polyline, which works only because the walk stops at the first
		// duplicate. With priorities 3, 5, 3 the third insert fails, the flag turns true and
		// nothing after it can reset it.
		bDuplicate = !Seen.insert(Polyline->Priority).second;
		return !bDuplicate;
	});
	return bDuplicate;
}

void UBFPolyLineData::ReassignPriorities(std::vector<UBFPolyLineData*> Polylines)
{
	std::erase(Polylines, nullptr);
	// Going from lowest to highest, each polyline is put on top of the one before, so the old
	// order survives. The sort is stable, so equal priorities keep their order in the list: for 7,
	// 2, 7 the second polyline comes first, then the first, then the third.
	std::stable_sort(Polylines.begin(), Polylines.end(), [](const UBFPolyLineData* A, const UBFPolyLineData* B) { return A->Priority < B->Priority; });
	for (UBFPolyLineData* Polyline : Polylines)
	{
		Polyline->SetHighestPriority();
	}
}

void UBFPolyLineData::ReassignAllPriorities(UBFAppState* AppState)
{
	if (AppState == nullptr)
	{
		return;
	}
	// All polylines are gathered before any is renumbered, so the walk over the project's objects
	// is finished when the changes are published.
	std::vector<UBFPolyLineData*> Polylines;
	if (const UBFProjectData* Project = FindProject(AppState))
	{
		Polylines.reserve(static_cast<size_t>(Project->NumRegisteredObjects()));
		ForEachPolyline(Project, [&Polylines](UBFPolyLineData* Polyline) {
			Polylines.push_back(Polyline);
			return true;
		});
	}
	// The range is reset before renumbering, so numbers start afresh and do not continue above the
	// old highest.
	AppState->LowestPriority = -1;
	AppState->HighestPriority = -1;
	ReassignPriorities(Polylines);
	// With no polylines nothing was handed out and HighestPriority is still -1; the two lines
	// below then leave the range 0..1.
	AppState->LowestPriority = 0;
	// One polyline alone would leave the range 0..0, which has no room and reads as broken on the
	// next check; it keeps the range of an empty project instead.
	AppState->HighestPriority = std::max(AppState->HighestPriority, 1);
}
