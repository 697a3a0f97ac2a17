/*
 * Copies what the structural product calculation needs from a building into working data indexed
 * by level. Execute resets that data, finds the frame and wall pipelines of every level, groups
 * levels by key plan and extracts their structure, then captures deck regions, the product pool,
 * previous instances and elevations. Per-level work runs in parallel with each task filling its
 * own level's entries, while shared maps and ordered lists are filled serially. A run that cannot
 * go on sets bAborted; the return value is true either way.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFExtractBuildingStructureStage.h"

#include "Platform/Object/Casts.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Enums/BFDebugDrawMode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingStructureExtractor.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
	// The products' errors come from the building.
	constexpr uint8 ProductsErrorSourceKind = 2;

	// Developer visualisations are not drawn in this application.
	EBFDebugDrawMode GetDebugDrawMode() { return EBFDebugDrawMode::Disabled; }

	// Execute relies on this returning only after the last level is done: bodies capture its local
	// extractor by reference, and their results are read straight afterwards.
	template <typename BodyType> void ForEachLevel(int32 NumLevels, BodyType&& Body)
	{
		ParallelFor("ParallelFor Task", NumLevels, 1, Body);
	}
}

bool FBFExtractBuildingStructureStage::Execute(UBFBaseDataObject* Owner)
{
	UBFBuildingData* Building = Cast<UBFBuildingData>(Owner);
	if (Building == nullptr || Building->IsStashed())
	{
		bAborted = true;
		return true;
	}
	Building->EnsureUnstashed();
	Levels = Building->GetLevels();
	const int32 NumLevels = static_cast<int32>(Levels.size());
	if (NumLevels == 0)
	{
		bAborted = true;
		return true;
	}

	Data->Errors.SetUp(ProductsErrorSourceKind, Building, Building);
	// Comes before the extraction and capture loops, which index the working data by level.
	Data->ResetWorkingData(NumLevels);
	Data->BuildingId = Building->GetObjectId();
	Data->MinimumDoubleBeamDistance = Building->MinimumDoubleBeamDistance;
	Data->bDrawDebugGeometry = GetDebugDrawMode() == EBFDebugDrawMode::WallJoints;
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();

	bool bResultsCurrent = true;
	// A failed search must skip the grouping, which dereferences each level's key plan without a
	// null check.
	if (!FindPipelines(bResultsCurrent))
	{
		bAborted = true;
	}
	else
	{
		Data->bResultsCurrent = bResultsCurrent;
		GroupLevelsByKeyPlan();
		FBFBuildingStructureExtractor Extractor(Working, FramePipelines, WallPipelines);
		ForEachLevel(NumLevels, [&Extractor](int32 Level) { Extractor.ExtractLevel(Level); });
		// Degenerate plans stop the run only while the feature is enabled; the flag is read once
		// all levels are extracted.
		if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SimplifiedPlanAbortOnDegenerateSplits)
			&& !Extractor.bAllSimplifiedPlansValid.load())
		{
			bAborted = true;
		}
	}
	if (!bAborted)
	{
		ForEachLevel(NumLevels, [this](int32 Level) { CaptureDeckRegions(Level); });
		const UBFProjectData* Project = Building->GetProjectData(/*bThroughDataOwner=*/false);
		// Without a project or library the product pool is left as it was, and the run continues.
		if (Project != nullptr && Project->Library != nullptr)
		{
			Working.ProductPool = Project->Library->ProductPool;
		}
		// Both lists get their full size before the parallel loop, so no task resizes a vector
		// that another is writing to.
		Working.PreviousInstancePools.resize(Levels.size());
		LevelOverrides.assign(Levels.size(), {});
		ForEachLevel(NumLevels, [this](int32 Level) { CapturePreviousInstances(Level); });
		// The overrides end up in one map shared by all levels, so they are merged here, after the
		// parallel loop, instead of inside its tasks.
		for (const TMap<FGuid, FBFProductInstanceOverrideProperties>& Overrides : LevelOverrides)
		{
			for (const auto& Entry : Overrides)
			{
				Data->PreviousOverrides.Add(Entry.Key, Entry.Value);
			}
		}
		for (const TObjectPtr<UBFLevelData>& Level : Levels)
		{
			// Pushed in the order of Levels, so a position in LevelIds is the level index used
			// everywhere else.
			Working.LevelIds.push_back(Level->GetObjectId());
		}
		CaptureElevations(*Building);
	}
	// Reached by aborted runs too, so pipelines collected before a failed search are also
	// released.
	Levels.clear();
	FramePipelines.clear();
	WallPipelines.clear();
	LevelOverrides.clear();
	return true;
}

// Fails when a level has no key plan or when neither of its pipelines has published results; one
// published kind is enough. On success the two pipeline lists line up with Levels by index.
bool FBFExtractBuildingStructureStage::FindPipelines(bool& bOutResultsCurrent)
{
	for (const TObjectPtr<UBFLevelData>& Level : Levels)
	{
		UBFKeyPlanData* KeyPlan = Level != nullptr ? Level->KeyPlan.Get() : nullptr;
		if (KeyPlan == nullptr)
		{
			return false;
		}
		auto Frames = FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/true);
		auto Walls = FBFNonStructuralWallsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/true);
		// One pipeline whose latest run is not its published one makes the results of the whole
		// building count as not current, without stopping the search.
		bOutResultsCurrent = bOutResultsCurrent && Frames->GetLatestRunStamp() == Frames->GetPublishedRunStamp()
			&& Walls->GetLatestRunStamp() == Walls->GetPublishedRunStamp();
		const bool bFramesMissing = !Frames->AreResultsPublished();
		const bool bWallsMissing = !Walls->AreResultsPublished();
		FramePipelines.push_back(std::move(Frames));
		WallPipelines.push_back(std::move(Walls));
		if (bFramesMissing && bWallsMissing)
		{
			return false;
		}
	}
	return true;
}

// Indices are added in ascending order, so each group begins with its lowest level. Levels using
// key plans A, B, A give the groups {0, 2} and {1}.
void FBFExtractBuildingStructureStage::GroupLevelsByKeyPlan()
{
	TMap<FGuid, std::vector<int32>> LevelsByKeyPlan;
	for (std::size_t Index = 0; Index < Levels.size(); ++Index)
	{
		LevelsByKeyPlan.FindOrAdd(Levels[Index]->KeyPlan->GetObjectId()).push_back(static_cast<int32>(Index));
	}
	for (const auto& Entry : LevelsByKeyPlan)
	{
		Data->GetWorkingData()->KeyPlanLevelGroups.push_back(Entry.Value);
	}
}

// Levels that share a key plan each get their own snapshots. Null regions are skipped, so a
// snapshot's position can differ from its region's position in the key plan.
void FBFExtractBuildingStructureStage::CaptureDeckRegions(int32 LevelIndex)
{
	const UBFKeyPlanData* KeyPlan = Levels[static_cast<std::size_t>(LevelIndex)]->KeyPlan.Get();
	std::vector<FBFDeckRegionSnapshot>& Snapshots = Data->GetWorkingData()->DeckRegionsByLevel[static_cast<std::size_t>(LevelIndex)];
	for (const TObjectPtr<UBFDeckRegion>& DeckRegion : KeyPlan->DeckRegions)
	{
		if (DeckRegion != nullptr)
		{
			Snapshots.emplace_back(*DeckRegion);
		}
	}
}

void FBFExtractBuildingStructureStage::CapturePreviousInstances(int32 LevelIndex)
{
	const std::size_t Level = static_cast<std::size_t>(LevelIndex);
	UBFCalculatedStructuralPlan* Plan = Levels[Level]->CalculatedStructuralPlan.Get();
	// A level that has no calculated plan keeps an empty pool and adds no overrides.
	if (Plan == nullptr)
	{
		return;
	}
	Plan->Instances.ResetOwnerSet();
	FBFProductInstancePool& Previous = Data->GetWorkingData()->PreviousInstancePools[Level];
	// The pool is copied, and the overrides are then read from the copy and kept by instance id.
	Previous = Plan->Instances;
	TMap<FGuid, FBFProductInstanceOverrideProperties>& Overrides = LevelOverrides[Level];
	for (const FGuid& Id : Previous.GetOrderedStructIds())
	{
		if (const FBFProductInstance* Instance = Previous.Get(Id))
		{
			Overrides.Add(Id, Instance->OverrideProperties);
		}
	}
}

void FBFExtractBuildingStructureStage::CaptureElevations(UBFBuildingData& Building)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	for (const TObjectPtr<UBFLevelData>& Level : Levels)
	{
		const double Bottom = static_cast<double>(Building.GetLevelElevation(FBFDataObjectKey(Level.Get())));
		// Stores bottom and top: a level at elevation 300 with height 280 gives 300 and 580.
		// Entries follow the order of Levels.
		Working.LevelElevations.push_back(FBFLevelElevation{Bottom, Bottom + static_cast<double>(Level->GetLevelHeight())});
	}
}
