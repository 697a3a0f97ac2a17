// The radial menu's weld or cut: one selected polyline is closed when open, or opened at its one
// selected segment, which becomes the gap.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMRadialMenuState.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Tools/BFTool.h"

#include <optional>

namespace
{
// The one polyline the keys name; null for none or several.
UBFPolyLineData* FindTarget(const std::vector<FBFSelectionKey>& Keys)
{
	UBFPolyLineData* Target = nullptr;
	for (const FBFSelectionKey& Key : Keys)
	{
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
		if (Polyline == nullptr)
		{
			continue;
		}
		if (Target != nullptr && Polyline != Target)
		{
			return nullptr;
		}
		Target = Polyline;
	}
	return Target;
}

// The one key that names a segment (both sub-objects nodes); none for none or several.
std::optional<FBFSelectionKey> FindSegment(const std::vector<FBFSelectionKey>& Keys)
{
	std::optional<FBFSelectionKey> Segment;
	for (const FBFSelectionKey& Key : Keys)
	{
		if (Cast<UBFPolyLineData>(Key.MainObject.Get()) != nullptr && Cast<UBFNodeData>(Key.SubObject1.Get()) != nullptr
			&& Cast<UBFNodeData>(Key.SubObject2.Get()) != nullptr)
		{
			if (Segment.has_value())
			{
				return std::nullopt;
			}
			Segment = Key;
		}
	}
	return Segment;
}

void WeldOrCut(const std::vector<FBFSelectionKey>& Keys, UBFProjectHistoryData* History, UBFProjectData* Project)
{
	UBFPolyLineData* Target = FindTarget(Keys);
	const UBFPolylineRole* Role = Target != nullptr ? Target->GetRoleComponent() : nullptr;
	if (Role == nullptr || !Role->CanSplit())
	{
		return;
	}
	auto Record = [&](const char* Description) {
		if (History != nullptr)
		{
			History->SaveStateBeforeChanging(Description, UBFTool::StaticClass(), Project, {Target});
		}
	};
	if (!Target->IsClosed() && Role->CanClose())
	{
		FBFEventContext Context("Welding");
		Record("Wedling");
		Target->SetClosed(true);
		return;
	}
	const std::optional<FBFSelectionKey> Segment = FindSegment(Keys);
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = Target->GetNodes();
	if (!Segment.has_value() || Segment->SubObjIndex2 < 0 || Segment->SubObjIndex2 >= static_cast<int32>(Nodes.size()))
	{
		return;
	}
	FBFEventContext Context("Splitting");
	Record("Cutting");
	Target->SetClosed(false);
	// The segment's second node first: the open polyline ends at the segment's first node.
	std::vector<TObjectPtr<UBFNodeData>> Rotated(Nodes.begin() + Segment->SubObjIndex2, Nodes.end());
	Rotated.insert(Rotated.end(), Nodes.begin(), Nodes.begin() + Segment->SubObjIndex2);
	Target->SetNodes(Rotated);
}
}

void UBFFSMRadialMenuState::HandleWeldOrCut()
{
	UBFDataOwner* Owner = GetDataOwner();
	if (const UBFSelectionData* Selection = Owner != nullptr ? Owner->GetSelectionData() : nullptr)
	{
		WeldOrCut(Selection->GetSelectedKeys(), Owner->ProjectHistory, GetProjectData());
	}
	ReturnFromChildState(nullptr);
}
