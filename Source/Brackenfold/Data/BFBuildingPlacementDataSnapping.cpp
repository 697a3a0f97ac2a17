// The snap records of a building placement: those of the design's levels that the focus chain of
// the query calls for, in the placement's local space, with the design and the placement added to
// their owner chains.
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <algorithm>
#include <iterator>

namespace
{
// Walks the whole chain and keeps the latest match, so the entry nearest the tip wins; null when
// no entry is of the type.
template <typename T>
T* FindLastOfType(const FBFFocusChain& FocusChain, const UBFProjectData* Project)
{
	T* Found = nullptr;
	for (UBFBaseDataObject* Focusable : FocusChain.GetFocusables(Project))
	{
		Found = Cast<T>(Focusable) != nullptr ? Cast<T>(Focusable) : Found;
	}
	return Found;
}

// The position counts from the first entry of the design's levels; -1 means the level is not among
// them.
int32 IndexOf(UBFBuildingData* Design, const UBFLevelData* Level)
{
	const auto& Levels = Design->GetLevels();
	const auto Found = std::find(Levels.begin(), Levels.end(), Level);
	return Found == Levels.end() ? -1 : static_cast<int32>(Found - Levels.begin());
}

// The query as the placement's levels see it: its points in the placement's local space.
FBFSnapQuery ToLocalSpace(const FBFSnapQuery& Query, const UBFBuildingPlacementData& Placement, bool bWithInferenceOrigin)
{
	FBFSnapQuery Local = Query;
	Local.CursorPoint = Query.CursorPoint.GetInLocalSpace(&Placement);
	// Only the points query asks for the origin to be converted; the line query passes its origin
	// on unchanged.
	if (bWithInferenceOrigin && Query.InferenceOrigin.has_value())
	{
		Local.InferenceOrigin = Placement.InverseTransformPointFromCanvas(*Query.InferenceOrigin);
	}
	return Local;
}

// The parents are appended from the inside out, design before placement, to the records gathered
// for this one call; records already in Out are left alone.
template <typename RecordType>
bool HandOut(const UBFBuildingPlacementData& Placement, std::vector<RecordType>& Records, std::vector<RecordType>& Out)
{
	for (RecordType& Record : Records)
	{
		Record.Key.ParentHierarchy.emplace_back(Placement.BuildingDesign.Get());
		Record.Key.ParentHierarchy.emplace_back(const_cast<UBFBuildingPlacementData*>(&Placement));
	}
	Out.insert(Out.end(), std::make_move_iterator(Records.begin()), std::make_move_iterator(Records.end()));
	// Moving the elements out leaves Records with its length, so this still tells whether anything
	// was gathered.
	return !Records.empty();
}
}

UBFLevelData* UBFBuildingPlacementData::GetFocusedLevel(const FBFFocusChain& FocusChain, const UBFProjectData* Project)
{
	return FindLastOfType<UBFLevelData>(FocusChain, Project);
}

// Positions decide the relation. With levels 0 to 4 and level 2 focused, 0 is BelowFocused, 1
// DirectlyBelowFocused, 3 DirectlyAboveFocused and 4 AboveFocused. A focused level outside the
// design gives None for the design's levels.
EBFLevelFocusRelation UBFBuildingPlacementData::GetLevelFocusRelation(const UBFLevelData* Level, const FBFFocusChain& FocusChain, const UBFProjectData* Project)
{
	const UBFLevelData* Focused = GetFocusedLevel(FocusChain, Project);
	UBFBuildingPlacementData* Placement = FindLastOfType<UBFBuildingPlacementData>(FocusChain, Project);
	UBFBuildingData* Design = Placement != nullptr ? Placement->BuildingDesign.Get() : nullptr;
	// Comes before the design is looked at, so the focused level is recognised even without a
	// placement in the chain or with a stashed design.
	if (Focused != nullptr && Focused == Level)
	{
		return EBFLevelFocusRelation::Focused;
	}
	// The stash test precedes IndexOf, which asks the design for its levels; a stashed design is
	// answered without that.
	if (Design == nullptr || Design->IsStashed())
	{
		return EBFLevelFocusRelation::None;
	}
	const int32 Index = IndexOf(Design, Level);
	if (Index < 0)
	{
		return EBFLevelFocusRelation::None;
	}
	if (Focused == nullptr)
	{
		return EBFLevelFocusRelation::InFocusedBuilding;
	}
	const int32 FocusedIndex = IndexOf(Design, Focused);
	if (FocusedIndex < 0)
	{
		return EBFLevelFocusRelation::None;
	}
	if (Index < FocusedIndex)
	{
		return Index == FocusedIndex - 1 ? EBFLevelFocusRelation::DirectlyBelowFocused : EBFLevelFocusRelation::BelowFocused;
	}
	// The two positions cannot be equal here, as the focused level itself returned at the top.
	return Index == FocusedIndex + 1 ? EBFLevelFocusRelation::DirectlyAboveFocused : EBFLevelFocusRelation::AboveFocused;
}

// Without a tools manager the flags are None and only the focused level passes. Levels two or more
// away from it do not pass, whatever the flags.
bool UBFBuildingPlacementData::IsReferenceRelation(EBFLevelFocusRelation Relation) const
{
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	const EBFLevelReferenceModeFlags Flags = ToolsManager != nullptr ? ToolsManager->CurrentLineReferenceFlags : EBFLevelReferenceModeFlags::None;
	return Relation == EBFLevelFocusRelation::Focused ||
		(Relation == EBFLevelFocusRelation::DirectlyAboveFocused && EnumHasAnyFlags(Flags, EBFLevelReferenceModeFlags::LevelAboveFocused)) ||
		(Relation == EBFLevelFocusRelation::DirectlyBelowFocused && EnumHasAnyFlags(Flags, EBFLevelReferenceModeFlags::LevelBelowFocused));
}

bool UBFBuildingPlacementData::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	if (!Query.Visibility.FocusChain.Contains(this))
	{
		return false;
	}
	const FBFSnapQuery Local = ToLocalSpace(Query, *this, /*bWithInferenceOrigin=*/false);
	const UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	// Records are gathered in a list of their own so that HandOut tags and counts only these: with
	// 3 segments already in OutSegments and 2 found here, it ends with 5 and the result is true.
	std::vector<FBFSnappableLineSegment> Segments;
	if (BuildingDesign != nullptr)
	{
		for (const UBFLevelData* Level : BuildingDesign->GetLevels())
		{
			const EBFLevelFocusRelation Relation = GetLevelFocusRelation(Level, Query.Visibility.FocusChain, Project);
			if (IsReferenceRelation(Relation))
			{
				Level->GetSnappableLineSegments(Segments, Local);
			}
			else if (Relation == EBFLevelFocusRelation::InFocusedBuilding)
			{
				// Without a focused level every level snaps, its envelope counted as shown.
				FBFSnapQuery WithEnvelope = Local;
				// The layer is changed through this level's own copy of the query; Local is what
				// the canvas items get below.
				if (FBFVisibilityLayer* Envelope = WithEnvelope.Visibility.Layers.GetLayer(EBFVisibilityLayerName::Envelope))
				{
					Envelope->bVisible = true;
					Envelope->Opacity = 1.0f;
					Envelope->bEditable = true;
					Envelope->SetDrawOnTop(false);
				}
				Level->GetSnappableLineSegments(Segments, WithEnvelope);
			}
		}
	}
	Super::GetSnappableLineSegments(Segments, Local);
	return HandOut(*this, Segments, OutSegments);
}

bool UBFBuildingPlacementData::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	if (!Query.Visibility.FocusChain.Contains(this))
	{
		return false;
	}
	const FBFSnapQuery Local = ToLocalSpace(Query, *this, /*bWithInferenceOrigin=*/true);
	const UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	std::vector<FBFSnappablePoint> Points;
	if (BuildingDesign != nullptr)
	{
		for (const UBFLevelData* Level : BuildingDesign->GetLevels())
		{
			// InFocusedBuilding does not pass this test, so without a focused level only the base
			// class can still give points.
			if (IsReferenceRelation(GetLevelFocusRelation(Level, Query.Visibility.FocusChain, Project)))
			{
				Level->GetSnappablePoints(Points, Local);
			}
		}
	}
	Super::GetSnappablePoints(Points, Local);
	return HandOut(*this, Points, OutPoints);
}
