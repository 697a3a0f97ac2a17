// What the spatial index, the selection and the history ask of a building: answered by walking its
// levels, lowest first, adding their elevations, the roof and the building itself.
#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Utils/Cursor/BFWallFaceHit.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraphShare.h"

#include <algorithm>

// Answers spatial, selection and history requests by passing them to the levels and combining the
// results. Selection keys come from the levels without a usable height, so the building sets their
// elevation from the heights stacked below and adds itself as the outermost parent. Wall faces go
// the other way, from a height back to the level there. Access through GetLevels unstashes a
// stashed building, even in the const queries, which is why they cast const away; restoring after
// a history step leaves it stashed.
uint8 UBFBuildingData::GetSpatialChildren(std::vector<IBFHasSpatialData*>& OutChildren, bool /*bFollowReferences*/) const
{
	for (UBFLevelData* Level : const_cast<UBFBuildingData*>(this)->GetLevels())
	{
		OutChildren.push_back(Level);
	}
	return HasSpatialChildren;
}

bool UBFBuildingData::GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain)
{
	const auto& Listed = GetLevels();
	TSet<FBFSelectionKey> Gathered;
	float Height = 0.0f;
	const auto Focused = std::find_if(Listed.begin(), Listed.end(), [&FocusChain](const UBFLevelData* Level) { return FocusChain.Contains(Level); });
	if (Focused != Listed.end())
	{
		UBFLevelData* Level = *Focused;
		TSet<FBFSelectionKey> LevelKeys;
		Level->GatherSelectionCandidates(LevelKeys, FocusChain);
		const float Elevation = GetLevelElevation(FBFDataObjectKey(Level->GetObjectId()));
		// Taken by value, since the elevation is changed before the key goes into another set.
		for (FBFSelectionKey Key : LevelKeys)
		{
			Key.Elevation = Elevation;
			Gathered.Add(std::move(Key));
		}
	}
	else
	{
		for (UBFLevelData* Level : Listed)
		{
			if (Level == nullptr || Level->IsGarbage())
			{
				continue;
			}
			TSet<FBFSelectionKey> LevelKeys;
			Level->GatherSelectionCandidates(LevelKeys, FocusChain);
			for (FBFSelectionKey Key : LevelKeys)
			{
				Key.Elevation = Height;
				// Adding replaces an equal key: the higher level's copy of a shared key wins.
				Gathered.Add(std::move(Key));
			}
			// Added after the level's own keys, which therefore sit at its floor: heights of 300,
			// 280 and 320 put the levels at 0, 300 and 580 and the roof at 900.
			Height += Level->GetLevelHeight();
		}
	}
	if (!Listed.empty())
	{
		FBFSelectionKey Roof;
		Roof.MainObject = Listed.back();
		Roof.KeyType = EBFSelectionKeyType::RoofFace;
		Roof.Elevation = Height;
		Roof.ParentHierarchy.emplace_back(Listed.back());
		Gathered.Add(std::move(Roof));
	}
	for (FBFSelectionKey Key : Gathered)
	{
		// Appended last, so the building follows the level in the parents, as with the roof key
		// above.
		Key.ParentHierarchy.emplace_back(this);
		OutCandidates.Add(std::move(Key));
	}
	// Tells whether this building contributed keys, whatever OutCandidates held before.
	return Gathered.Num() > 0;
}

bool UBFBuildingData::RefineWallFaceKey(float FaceHeight, FBFSelectionKey& Key)
{
	if (Key.KeyType != EBFSelectionKeyType::WallFace)
	{
		return false;
	}
	float Below = 0.0f;
	for (UBFLevelData* Level : GetLevels())
	{
		if (Level == nullptr)
		{
			continue;
		}
		const float LevelHeight = Level->GetLevelHeight();
		// A NaN height stops here too.
		if (!(LevelHeight < FaceHeight - Below))
		{
			// With levels of 300 each, a height of 450 passes the first and stops at the second,
			// as 300 is not below 150. Exactly 300 still belongs to the first, and a negative
			// height does too.
			for (TObjectPtr<UObject>& Parent : Key.ParentHierarchy)
			{
				if (Cast<UBFLevelData>(Parent.Get()) != nullptr)
				{
					Parent = Level;
				}
			}
			return true;
		}
		Below += LevelHeight;
	}
	return false;
}

bool UBFBuildingData::RefineHoverKey(const FBFCursorContext& CursorContext, FBFSelectionKey& Key)
{
	if (Key.KeyType != EBFSelectionKeyType::WallFace)
	{
		return false;
	}
	float Along = 0.0f;
	float Length = 0.0f;
	const std::optional<FPlane> Plane = BFEdgeUtils::GetWallFaceHit(CursorContext, Key, Along, Length);
	if (!Plane.has_value())
	{
		return false;
	}
	const double Height = Plane->W * (Plane->X * Plane->X + Plane->Y * Plane->Y + Plane->Z * Plane->Z);
	return RefineWallFaceKey(static_cast<float>(Height), Key);
}

bool UBFBuildingData::ContainsPoint(const FVector2D& Point) const
{
	for (const UBFLevelData* Level : const_cast<UBFBuildingData*>(this)->GetLevels())
	{
		if (Level != nullptr && Level->ContainsPoint(Point))
		{
			return true;
		}
	}
	return false;
}

bool UBFBuildingData::IsPointNear(const FVector2D& Point, float Distance) const
{
	for (const UBFLevelData* Level : const_cast<UBFBuildingData*>(this)->GetLevels())
	{
		if (Level != nullptr && Level->IsPointNear(Point, Distance))
		{
			return true;
		}
	}
	return false;
}

bool UBFBuildingData::MakeSelectionKeyFor(UObject* Object, FBFSelectionKey& OutKey) const
{
	OutKey = FBFSelectionKey();
	// An object that is not a data object gives a null MainObject, and the answer is still true.
	OutKey.MainObject = Cast<UBFBaseDataObject>(Object);
	OutKey.KeyType = EBFSelectionKeyType::Object;
	return true;
}

void UBFBuildingData::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	Project->EnsureObjectRegistered(this);
	if (IsStashed())
	{
		return;
	}
	// Each key plan's analysis inputs and the building area walk the same key-plan graphs.
	FBFSpatialGraphShare SharedGraphs;
	// Loops over a copy, so a restore that changes the member list cannot invalidate the
	// iteration.
	for (UBFLevelData* Level : std::vector(Levels))
	{
		if (Level != nullptr)
		{
			Level->RestoreAfterHistoryStep(Project);
			Project->EnsureObjectRegistered(Level);
		}
	}
	for (UBFKeyPlanData* KeyPlan : std::vector(KeyPlans))
	{
		if (KeyPlan != nullptr)
		{
			KeyPlan->RestoreAfterHistoryStep(Project);
		}
	}
	// Comes after the levels and key plans are restored, because it binds the levels listed at
	// this moment.
	BindDataEvents(Project);
	FBFBuildingAreaPipelineManager::Get().QueueBuilding(this, false);
}
