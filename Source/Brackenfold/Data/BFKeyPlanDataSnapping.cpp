// The snap records of a key plan: those of its polylines (but the ones that do not snap) and of
// its underlay image, with the key plan added to their owner chains.
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <iterator>

namespace
{
template <typename RecordType, typename GatherType>
bool GatherKeyPlanRecords(const UBFKeyPlanData& KeyPlan, std::vector<RecordType>& Out, const FBFSnapQuery& Query, const GatherType& Gather)
{
	std::vector<RecordType> Records;
	// The polylines are asked the same query: its visible layers are worked out once for them.
	FBFSnapQuery ForPolylines = Query;
	ForPolylines.VisibleLayers = Query.GetVisibleLayers();
	for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan.KeyplanItems.GetAllItems())
	{
		const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get());
		if (Polyline != nullptr && !EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::DoNotSnap))
		{
			Gather(*Polyline, Records, ForPolylines);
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
	return GatherKeyPlanRecords(*this, OutPoints, Query,
		[](const IBFSnappableData& Snappable, std::vector<FBFSnappablePoint>& Records, const FBFSnapQuery& Asked) {
			Snappable.GetSnappablePoints(Records, Asked);
		});
}

bool UBFKeyPlanData::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	return GatherKeyPlanRecords(*this, OutSegments, Query,
		[](const IBFSnappableData& Snappable, std::vector<FBFSnappableLineSegment>& Records, const FBFSnapQuery& Asked) {
			Snappable.GetSnappableLineSegments(Records, Asked);
		});
}
