#include "Source/Brackenfold/Data/BFHoverPartGathering.h"

#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

#include <algorithm>

// The sets each step fills are dropped once read, so their keys are moved on rather than copied.
namespace
{
bool Holds(const std::vector<const UObject*>& Parts, const UObject* Object)
{
	return std::find(Parts.begin(), Parts.end(), Object) != Parts.end();
}

// As UBFBuildingData::GatherSelectionCandidates, for the levels Part settles.
EBFPartGathering GatherFromBuilding(
	UBFBuildingData& Building, const UObject* Part, TSet<FBFSelectionKey>& OutCandidates, std::vector<const UObject*>& OutParts, const FBFFocusChain& FocusChain)
{
	const auto& Listed = Building.GetLevels();
	const auto Asked = std::find(Listed.begin(), Listed.end(), Part);
	if (Part == nullptr || Asked == Listed.end())
	{
		return EBFPartGathering::NotHere;
	}
	UBFLevelData* Level = *Asked;
	TSet<FBFSelectionKey> Gathered;
	std::vector<const UObject*> Parts;
	float Height = 0.0f;
	const auto Focused = std::find_if(Listed.begin(), Listed.end(), [&FocusChain](const UBFLevelData* Each) { return FocusChain.Contains(Each); });
	if (Focused != Listed.end())
	{
		Parts.push_back(Level);
		if (Focused == Asked)
		{
			TSet<FBFSelectionKey> LevelKeys;
			Level->GatherSelectionCandidates(LevelKeys, FocusChain);
			const float Elevation = Building.GetLevelElevation(FBFDataObjectKey(Level->GetObjectId()));
			for (FBFSelectionKey& Each : LevelKeys)
			{
				FBFSelectionKey Key = std::move(Each);
				Key.Elevation = Elevation;
				Gathered.Add(std::move(Key));
			}
		}
	}
	else
	{
		// Levels over one key plan give equal keys, of which the higher level's stays: they are
		// gathered together, in the order of the whole gathering.
		const UBFKeyPlanData* Shared = Level->IsGarbage() ? nullptr : Level->KeyPlan.Get();
		for (UBFLevelData* Each : Listed)
		{
			if (Each == nullptr || Each->IsGarbage())
			{
				continue;
			}
			if (Each == Level || (Shared != nullptr && Each->KeyPlan.Get() == Shared))
			{
				Parts.push_back(Each);
				TSet<FBFSelectionKey> LevelKeys;
				Each->GatherSelectionCandidates(LevelKeys, FocusChain);
				for (FBFSelectionKey& Each : LevelKeys)
				{
					FBFSelectionKey Key = std::move(Each);
					Key.Elevation = Height;
					Gathered.Add(std::move(Key));
				}
			}
			Height += Each->GetLevelHeight();
		}
		if (!Holds(Parts, Level))
		{
			Parts.push_back(Level);
		}
	}
	// The roof's key lies under the top level.
	if (Holds(Parts, Listed.back()))
	{
		FBFSelectionKey Roof;
		Roof.MainObject = Listed.back();
		Roof.KeyType = EBFSelectionKeyType::RoofFace;
		Roof.Elevation = Height;
		Roof.ParentHierarchy.emplace_back(Listed.back());
		Gathered.Add(std::move(Roof));
	}
	for (FBFSelectionKey& Each : Gathered)
	{
		FBFSelectionKey Key = std::move(Each);
		Key.ParentHierarchy.emplace_back(&Building);
		OutCandidates.Add(std::move(Key));
	}
	OutParts.insert(OutParts.end(), Parts.begin(), Parts.end());
	return EBFPartGathering::Gathered;
}

// As the canvas and the placements gather: each placement's building, the placement and the
// canvas appended to the keys' containers.
EBFPartGathering GatherFromCanvas(
	UBFDesignCanvas& Canvas, const UObject* Part, TSet<FBFSelectionKey>& OutCandidates, std::vector<const UObject*>& OutParts, const FBFFocusChain& FocusChain)
{
	EBFPartGathering Result = EBFPartGathering::NotHere;
	for (const TScriptInterface<IBFPlaceableData>& Placed : std::vector<TScriptInterface<IBFPlaceableData>>(Canvas.GetPlacedObjects()))
	{
		UBFBuildingPlacementData* Placement = Cast<UBFBuildingPlacementData>(Placed.GetObject());
		if (Placement == nullptr || Placement->BuildingDesign == nullptr)
		{
			continue;
		}
		TSet<FBFSelectionKey> Keys;
		const EBFPartGathering Answer = GatherFromBuilding(*Placement->BuildingDesign, Part, Keys, OutParts, FocusChain);
		if (Answer == EBFPartGathering::NotHere)
		{
			continue;
		}
		// A building placed twice gives its keys twice into one set: only the whole gathering
		// decides which stays.
		if (Result == EBFPartGathering::Gathered)
		{
			return EBFPartGathering::OnlyWhole;
		}
		Result = Answer;
		for (FBFSelectionKey& Each : Keys)
		{
			FBFSelectionKey Key = std::move(Each);
			Key.ParentHierarchy.emplace_back(Placement);
			OutCandidates.Add(std::move(Key));
		}
	}
	for (FBFSelectionKey& Key : OutCandidates)
	{
		Key.ParentHierarchy.emplace_back(&Canvas);
	}
	return Result;
}
}

EBFPartGathering BFHoverParts::GatherPart(
	UBFTopLevelDesignOptionData& Root, const UObject* Part, TSet<FBFSelectionKey>& OutCandidates, std::vector<const UObject*>& OutParts, const FBFFocusChain& FocusChain)
{
	if (IBFGathersSelectionParts* Own = dynamic_cast<IBFGathersSelectionParts*>(&Root))
	{
		return Own->GatherSelectionCandidatesOf(Part, OutCandidates, OutParts, FocusChain);
	}
	// Only the design option's own gathering is known here.
	if (Root.GetClass() != UBFTopLevelDesignOptionData::StaticClass() || Root.Canvas == nullptr)
	{
		return EBFPartGathering::OnlyWhole;
	}
	TSet<FBFSelectionKey> Fresh;
	const EBFPartGathering Answer = GatherFromCanvas(*Root.Canvas, Part, Fresh, OutParts, FocusChain);
	for (FBFSelectionKey& Key : Fresh)
	{
		std::vector<TObjectPtr<UObject>>& Parents = Key.ParentHierarchy;
		if (std::none_of(Parents.begin(), Parents.end(), [&Root](const TObjectPtr<UObject>& Parent) { return Parent.Get() == &Root; }))
		{
			Parents.emplace_back(&Root);
		}
		OutCandidates.Add(std::move(Key));
	}
	return Answer;
}
