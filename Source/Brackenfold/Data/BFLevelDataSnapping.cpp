// The snap records of a level: its key plan's, lifted to the level's elevation, with the level added
// to their owner chains and flagged as out of focus unless the level is the focused one.
#include "Source/Brackenfold/Data/BFLevelData.h"

#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <iterator>
#include <utility>

namespace
{
template <typename RecordType>
bool HandOut(const UBFLevelData& Level, std::vector<RecordType> Records, std::vector<RecordType>& Out, const FBFSnapQuery& Query, bool bAddHeightOnTop)
{
	UBFLevelData* Self = const_cast<UBFLevelData*>(&Level);
	const float Elevation = Self->GetElevation();
	const float Height = Level.GetLevelHeight();
	const bool bFocused =
		UBFBuildingPlacementData::GetFocusedLevel(Query.Visibility.FocusChain, Level.GetProjectData(/*bThroughDataOwner=*/false)) == &Level;
	for (RecordType& Record : Records)
	{
		if (!Record.Key.Elevation.has_value())
		{
			const bool bOnTop = bAddHeightOnTop && Record.Key.KeyType == EBFSelectionKeyType::LineSegmentTop;
			Record.Key.Elevation = bOnTop ? Elevation + Height : Elevation;
		}
		Record.Key.ParentHierarchy.emplace_back(Self);
		Record.bOutOfFocus = Record.bOutOfFocus || !bFocused;
	}
	Out.insert(Out.end(), std::make_move_iterator(Records.begin()), std::make_move_iterator(Records.end()));
	return !Records.empty();
}
}

bool UBFLevelData::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	std::vector<FBFSnappableLineSegment> Segments;
	if (KeyPlan != nullptr)
	{
		KeyPlan->GetSnappableLineSegments(Segments, Query);
	}
	// The guide and measure segments of the canvas items come only from a key plan none of whose
	// records has a main object: otherwise the key plan's own records already hold them.
	std::vector<FBFSnappableLineSegment> CanvasSegments;
	Super::GetSnappableLineSegments(CanvasSegments, Query);
	const bool bKeyPlanHasMainObjects =
		std::any_of(Segments.begin(), Segments.end(), [](const FBFSnappableLineSegment& Segment) { return Segment.Key.MainObject != nullptr; });
	if (!bKeyPlanHasMainObjects)
	{
		Segments.insert(Segments.end(), CanvasSegments.begin(), CanvasSegments.end());
	}
	return HandOut(*this, std::move(Segments), OutSegments, Query, /*bAddHeightOnTop=*/true);
}

bool UBFLevelData::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	std::vector<FBFSnappablePoint> Points;
	if (KeyPlan != nullptr)
	{
		KeyPlan->GetSnappablePoints(Points, Query);
	}
	return HandOut(*this, std::move(Points), OutPoints, Query, /*bAddHeightOnTop=*/false);
}
