// Snapping through the design option and its canvas: both forward the query to what the canvas
// places and put themselves among the containers of the records that come back.
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <utility>

namespace
{
	// Every placed snappable object appends its records; then the canvas joins the containers of every
	// record of the array, also of those that were there before.
	template <typename RecordType, typename GatherType>
	bool GatherFromPlaced(const UBFDesignCanvas& Canvas, std::vector<RecordType>& Out, GatherType&& Gather)
	{
		for (const TScriptInterface<IBFPlaceableData>& Placed : Canvas.GetPlacedObjects())
		{
			if (const IBFSnappableData* Snappable = Cast<IBFSnappableData>(Placed.GetObject()))
			{
				Gather(*Snappable, Out);
			}
		}
		for (RecordType& Record : Out)
		{
			Record.Key.ParentHierarchy.emplace_back(const_cast<UBFDesignCanvas*>(&Canvas));
		}
		return !Out.empty();
	}

	template <typename RecordType>
	bool AppendWithOption(std::vector<RecordType>& Fresh, UBFTopLevelDesignOptionData* Option, std::vector<RecordType>& Out)
	{
		for (RecordType& Record : Fresh)
		{
			Record.Key.ParentHierarchy.emplace_back(Option);
			Out.push_back(std::move(Record));
		}
		return !Fresh.empty();
	}
}

bool UBFDesignCanvas::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	return GatherFromPlaced(*this, OutPoints,
		[&Query](const IBFSnappableData& Snappable, std::vector<FBFSnappablePoint>& Out) { Snappable.GetSnappablePoints(Out, Query); });
}

bool UBFDesignCanvas::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	return GatherFromPlaced(*this, OutSegments, [&Query](const IBFSnappableData& Snappable, std::vector<FBFSnappableLineSegment>& Out) {
		Snappable.GetSnappableLineSegments(Out, Query);
	});
}

bool UBFTopLevelDesignOptionData::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	std::vector<FBFSnappablePoint> Fresh;
	if (Canvas != nullptr)
	{
		Canvas->GetSnappablePoints(Fresh, Query);
	}
	Super::GetSnappablePoints(Fresh, Query);
	return AppendWithOption(Fresh, const_cast<UBFTopLevelDesignOptionData*>(this), OutPoints);
}

bool UBFTopLevelDesignOptionData::GetSnappableLineSegments(
	std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	std::vector<FBFSnappableLineSegment> Fresh;
	if (Canvas != nullptr)
	{
		Canvas->GetSnappableLineSegments(Fresh, Query);
	}
	Super::GetSnappableLineSegments(Fresh, Query);
	return AppendWithOption(Fresh, const_cast<UBFTopLevelDesignOptionData*>(this), OutSegments);
}
