// The snap records of a key plan: those of its polylines (but the ones that do not snap) and of
// its underlay image, with the key plan added to their owner chains.
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

namespace
{
template <typename RecordType, typename GatherType>
bool GatherKeyPlanRecords(const UBFKeyPlanData& KeyPlan, std::vector<RecordType>& Out, const GatherType& Gather)
{
	std::vector<RecordType> Records;
	for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan.KeyplanItems.GetAllItems())
	{
		const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get());
		if (Polyline != nullptr && !EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::DoNotSnap))
		{
			Gather(*Polyline, Records);
		}
	}
	if (KeyPlan.UnderlayImageData != nullptr)
	{
		Gather(*KeyPlan.UnderlayImageData, Records);
	}
	for (RecordType& Record : Records)
	{
		Record.Key.ParentHierarchy.emplace_back(const_cast<UBFKeyPlanData*>(&KeyPlan));
	}
	Out.insert(Out.end(), Records.begin(), Records.end());
	return !Records.empty();
}
}

bool UBFKeyPlanData::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	return GatherKeyPlanRecords(*this, OutPoints,
		[&Query](const IBFSnappableData& Snappable, std::vector<FBFSnappablePoint>& Records) { Snappable.GetSnappablePoints(Records, Query); });
}

bool UBFKeyPlanData::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	return GatherKeyPlanRecords(*this, OutSegments, [&Query](const IBFSnappableData& Snappable, std::vector<FBFSnappableLineSegment>& Records) {
		Snappable.GetSnappableLineSegments(Records, Query);
	});
}
