// The data-visualisation tests' world holding the small project as well, focused on its first level,
// every layer visible, and level actors spawned for its levels as the building actor spawns them.
#pragma once

#include "DataVizTestFixture.h"

#include "Platform/Framework/Engine/Material.h"
#include "Source/Brackenfold/Data/Structures/BFDisplayRecords.h"
#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "tests/Source/Brackenfold/Support/SmallProject.h"

class FSmallProjectVizFixture : public FDataVizTestFixture
{
protected:
	FSmallProjectVizFixture()
		: Small(FBFSmallProject::Build(Project()))
	{
		ShowAllLayers();
		Broker()->RequestSnapshotUpdate();
		Manager()->SetNewFocusChain(Project(), {Small.Option, Small.Placement, Small.Levels[0]});
	}

	// Every mesh kind of the light theme gets the default material for the current display mode.
	void GiveEveryMeshKindAMaterial()
	{
		FBFSelectionMeshDisplayData Display;
		Display.SelectionMaterial = UMaterial::GetDefaultMaterial();
		FBFTheme& Theme = Tuneables()->Light();
		const EBFModelDisplayMode Mode = BFWorldAccess::GetModelDisplayMode(World());
		for (auto* Map : {&Theme.SpaceMeshSelectionByDisplayMode, &Theme.BoundaryMeshSelectionByDisplayMode, &Theme.RoofMeshSelectionByDisplayMode,
				 &Theme.DeckRegionMeshSelectionByDisplayMode, &Theme.WallMeshSelectionByDisplayMode})
		{
			Map->Add(Mode, Display);
		}
	}

	ABFLevelDataActor* SpawnSmallLevelActor(int32 Index)
	{
		UBFLevelData* Level = Small.Levels[Index];
		const FTransform At(FVector(0.0, 0.0, Small.Building->GetLevelElevation(FBFDataObjectKey(Level))));
		ABFLevelDataActor* Actor = World()->SpawnActorDeferred<ABFLevelDataActor>(nullptr, At);
		Actor->DesignOptionData = Small.Option;
		Actor->PlacementData = Small.Placement;
		Actor->LevelData = Level;
		Actor->FocusableData = Level;
		Actor->BuildingData = Small.Building;
		Actor->FinishSpawning(At);
		Broker()->RequestSnapshotUpdate();
		return Actor;
	}

	// Until every mesh cache has delivered what was asked of it.
	void DeliverMeshes()
	{
		for (int32 Round = 0; Round < 1000; ++Round)
		{
			WaitForBackgroundTasks();
			ProcessGameThreadTasks();
			if (!BFMeshCacheUtils::GetSpaceMeshCache().HasPendingWork() && !BFMeshCacheUtils::GetBoundaryMeshCache().HasPendingWork()
				&& !BFMeshCacheUtils::GetCosmeticRoofMeshCache().HasPendingWork() && !BFMeshCacheUtils::GetDeckRegionMeshCache().HasPendingWork()
				&& !BFMeshCacheUtils::GetInteriorPolyLineMeshCache().HasPendingWork())
			{
				return;
			}
		}
	}

	FBFSmallProject Small;
};
