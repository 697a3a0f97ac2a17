// The snap records of a key plan: those of its polylines (but the ones that do not snap) and of
// its underlay image, with the key plan added to their owner chains.
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Source/Brackenfold/Data/BFKeyPlanSnapIndex.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <iterator>
#include <memory>

namespace
{
template <typename RecordType, typename GatherType>
bool GatherKeyPlanRecords(const UBFKeyPlanData& KeyPlan, std::vector<RecordType>& Out, const FBFSnapQuery& Query, bool bSegments, const GatherType& Gather)
{
	std::vector<RecordType> Records;
	// The polylines are asked the same query: its visible layers are worked out once for them.
	FBFSnapQuery ForPolylines = Query;
	ForPolylines.VisibleLayers = Query.GetVisibleLayers();
	const std::vector<TObjectPtr<UBFBaseDataObject>>& Items = KeyPlan.KeyplanItems.GetAllItems();
	auto Ask = [&](const UBFBaseDataObject* Item) {
		const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(const_cast<UBFBaseDataObject*>(Item));
		if (Polyline != nullptr && !EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::DoNotSnap))
		{
			Gather(*Polyline, Records, ForPolylines);
		}
	};
	// The polylines the index passes over are far from the cursor: they would answer nothing.
	thread_local std::vector<int32> Near;
	if (Query.bPassOverFarPolylines && Query.bThroughKeyPlanIndex &&
		KeyPlan.GetSnapIndex().FindCandidates(KeyPlan, Query.CursorPoint.Point2D, Query.Tolerance, bSegments, Near))
	{
		// Gather may ask this thread's index again (another key plan's), which refills Near.
		const std::vector<int32> Positions = Near;
		for (const int32 Position : Positions)
		{
			Ask(Items[static_cast<size_t>(Position)].Get());
		}
	}
	else
	{
		for (const TObjectPtr<UBFBaseDataObject>& Item : Items)
		{
			Ask(Item.Get());
		}
	}
	if (KeyPlan.UnderlayImageData != nullptr)
	{
		Gather(*KeyPlan.UnderlayImageData, Records, Query);
	}
	for (RecordType& Record : Records)
	{
		Record.Key.ParentHierarchy.emplace_back(const_cast<UBFKeyPlanData*>(&KeyPlan));
	}
	Out.insert(Out.end(), std::make_move_iterator(Records.begin()), std::make_move_iterator(Records.end()));
	return !Records.empty();
}
}

bool UBFKeyPlanData::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	return GatherKeyPlanRecords(*this, OutPoints, Query, /*bSegments=*/false,
		[](const IBFSnappableData& Snappable, std::vector<FBFSnappablePoint>& Records, const FBFSnapQuery& Asked) {
			Snappable.GetSnappablePoints(Records, Asked);
		});
}

bool UBFKeyPlanData::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	return GatherKeyPlanRecords(*this, OutSegments, Query, /*bSegments=*/true,
		[](const IBFSnappableData& Snappable, std::vector<FBFSnappableLineSegment>& Records, const FBFSnapQuery& Asked) {
			Snappable.GetSnappableLineSegments(Records, Asked);
		});
}

FBFKeyPlanSnapIndex& UBFKeyPlanData::GetSnapIndex() const
{
	if (!SnapIndex)
	{
		SnapIndex = std::make_shared<FBFKeyPlanSnapIndex>();
	}
	return *SnapIndex;
}
