// The level data actor: the children it spawns for its key plan, where it places them, and how it
// follows the broker, the level, the level below, the focus and the building's selection state.
#include "DataVizTestFixture.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedDeckActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckPartitionPolylineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"

#include <algorithm>
#include <set>

namespace
{
	// Level A0 of the focus project with a key plan that holds one of everything a level shows.
	class LevelDataActorTest : public FDataVizTestFixture
	{
	protected:
		LevelDataActorTest()
		{
			// The pushback of 2 appears in the expected heights: spaces sit 2 below the level's
			// base, deck regions 2 above its top.
			Tuneables()->ZFightingPushback = 2.0f;
			KeyPlan = GiveKeyPlan(LevelsA[0]);
			FirstSpace = AddSpace(KeyPlan);
			SecondSpace = AddSpace(KeyPlan);
			DeckRegion = AddDeckRegion(KeyPlan);
			// The role decides which lookup holds the actor: spatial lines are key polylines, bays
			// have their own lookup, and partitions and deck boundaries share the deck partition
			// one.
			Key = AddToKeyPlan(KeyPlan, UBFSpatialPolylineRole::StaticClass());
			Bay = AddToKeyPlan(KeyPlan, UBFStructuralBayPolylineRole::StaticClass());
			Partition = AddToKeyPlan(KeyPlan, UBFDeckPartitionPolylineRole::StaticClass());
			DeckBoundary = AddToKeyPlan(KeyPlan, UBFDeckBoundaryPolylineRole::StaticClass());
			Image = MakeRegistered<UBFReferenceUnderlayImageData>(KeyPlan);
			Image->PixelsPerMeter = 50.0;
			KeyPlan->UnderlayImageData = Image;
			// The snapshot is requested once the key plan is complete, so these objects are in
			// place before a test makes its own changes.
			Broker()->RequestSnapshotUpdate();
		}

		// Adds to the plan but tells no one. The test has to make the level actor look again, by
		// the broker, by OnLevelChanged or by PruneChildActors and SpawnChildActors.
		UBFSpaceData* AddSpace(UBFKeyPlanData* Plan)
		{
			UBFSpaceData* Space = MakeRegistered<UBFSpaceData>(Plan);
			Plan->Spaces.emplace_back(Space);
			return Space;
		}

		UBFDeckRegion* AddDeckRegion(UBFKeyPlanData* Plan)
		{
			UBFDeckRegion* Region = MakeRegistered<UBFDeckRegion>(Plan);
			Plan->DeckRegions.emplace_back(Region);
			return Region;
		}

		// Spawned as the building actor spawns it: with its building.
		ABFLevelDataActor* SpawnWithBuilding(UBFLevelData* Level, const FTransform& Transform = FTransform())
		{
			// The children appear while the spawn finishes, so everything they depend on is
			// assigned first. BuildingData matters most: without it the actor has no children, as
			// a later test shows.
			ABFLevelDataActor* Actor = World()->SpawnActorDeferred<ABFLevelDataActor>(nullptr, Transform);
			Actor->DesignOptionData = OptionA;
			Actor->PlacementData = PlacementA;
			Actor->LevelData = Level;
			Actor->FocusableData = Level;
			Actor->BuildingData = BuildingA;
			Actor->FinishSpawning(Transform);
			Broker()->RequestSnapshotUpdate();
			return Actor;
		}

		// Takes the object out of the key plan and the project and lets the broker tell its
		// subscribers.
		void RemoveFromProject(UBFBaseDataObject* Object)
		{
			// The object is erased from each place it could be in. Erasing what is not there does
			// nothing, so one helper serves regions, spaces and polylines.
			std::erase(KeyPlan->DeckRegions, Object);
			std::erase(KeyPlan->Spaces, Object);
			KeyPlan->KeyplanItems.Remove(Object);
			Project()->UnregisterCreatedObject(Object);
			// The flush has to follow the snapshot request: it delivers the change before the
			// helper returns, so callers can check the actors on the next line.
			Broker()->RequestSnapshotUpdate();
			Broker()->FlushPendingChanges();
		}

		// A set makes membership tests simple and leaves the order out. The test that cares about
		// order compares the vectors directly.
		static std::set<AActor*> Children(const ABFLevelDataActor* Actor)
		{
			const std::vector<AActor*> List = Actor->GetChildActors();
			return {List.begin(), List.end()};
		}

		UBFKeyPlanData* KeyPlan = nullptr;
		UBFSpaceData* FirstSpace = nullptr;
		UBFSpaceData* SecondSpace = nullptr;
		UBFDeckRegion* DeckRegion = nullptr;
		UBFPolyLineData* Key = nullptr;
		UBFPolyLineData* Bay = nullptr;
		UBFPolyLineData* Partition = nullptr;
		UBFPolyLineData* DeckBoundary = nullptr;
		UBFReferenceUnderlayImageData* Image = nullptr;
	};

	TEST_F(LevelDataActorTest, AKeyPlanSpawnsExactlyItsChildrenAttachedAndKeyed)
	{
		// X and Y are not zero, so a child that ignored the level's position would be noticed in
		// the location checks at the end.
		const FTransform At(FRotator::ZeroRotator, FVector(10, 20, 300));
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0], At);

		ASSERT_NE(Actor->FindSpaceActor(FirstSpace), nullptr);
		ASSERT_NE(Actor->FindSpaceActor(SecondSpace), nullptr);
		ASSERT_NE(Actor->FindDeckRegionActor(DeckRegion), nullptr);
		ASSERT_NE(Actor->FindKeyPolylineActor(Key), nullptr);
		ASSERT_NE(Actor->FindStructuralBayActor(Bay), nullptr);
		ASSERT_NE(Actor->FindDeckPartitionLineActor(Partition), nullptr);
		ASSERT_NE(Actor->FindDeckPartitionLineActor(DeckBoundary), nullptr);
		ASSERT_NE(Actor->GetBoundaryActor(), nullptr);
		ASSERT_NE(Actor->GetCalculatedDeckActor(), nullptr);
		ASSERT_NE(Actor->GetRoofActor(), nullptr);
		ASSERT_NE(Actor->GetStructuralPlanActor(), nullptr);
		ASSERT_NE(Actor->GetUnderlayImageActor(), nullptr);
		// Seven children come from lists: two spaces, a deck region, the key line, the bay and two
		// deck partition lines. Five are single: boundary, calculated deck, roof, structural plan
		// and underlay image.
		EXPECT_EQ(Actor->GetChildActors().size(), 12u);
		// Only the key polylines build wall meshes; the others are polyline actors of their own kind.
		EXPECT_TRUE(Actor->FindKeyPolylineActor(Key)->bIsKeyPolyline);
		EXPECT_FALSE(Actor->FindStructuralBayActor(Bay)->bIsKeyPolyline);
		EXPECT_FALSE(Actor->FindDeckPartitionLineActor(Partition)->bIsKeyPolyline);
		// The lookups are separate, so a bay is not found as a key polyline although both are
		// polylines in the same key plan.
		EXPECT_EQ(Actor->FindKeyPolylineActor(Bay), nullptr);
		EXPECT_EQ(Actor->GetBoundaryActor()->BoundaryPolyline, KeyPlan->GetBoundaryPolyline());
		EXPECT_EQ(Actor->GetRoofActor()->BuildingData, BuildingA);
		EXPECT_EQ(Actor->GetCalculatedDeckActor()->LevelData, LevelsA[0]);
		EXPECT_EQ(Actor->GetUnderlayImageActor()->UnderlayImageData, Image);

		for (AActor* Child : Actor->GetChildActors())
		{
			EXPECT_EQ(Child->GetOwner(), Actor) << Child->GetName();
			// The level is checked on children derived from the base viz actor; any other child is
			// passed over by the cast.
			if (const ABFBaseDataVizActor* Viz = Cast<ABFBaseDataVizActor>(Child))
			{
				EXPECT_EQ(Viz->GetLevelData(), LevelsA[0]) << Child->GetName();
			}
			// The underlay image is placed by its own plane and lives detached.
			if (Child != Actor->GetUnderlayImageActor())
			{
				EXPECT_EQ(Child->GetRootComponent()->GetAttachParent(), Actor->GetRootComponent()) << Child->GetName();
			}
		}
		EXPECT_EQ(Actor->GetUnderlayImageActor()->GetRootComponent()->GetAttachParent(), nullptr);

		const double Height = LevelsA[0]->GetLevelHeight();
		// The space is at 300 - 2 = 298, the deck region at 300 plus the level height plus 2, and
		// the key polyline at the level's own height without pushback.
		EXPECT_EQ(Actor->FindSpaceActor(FirstSpace)->GetActorLocation(), FVector(10, 20, 298));
		EXPECT_EQ(Actor->FindDeckRegionActor(DeckRegion)->GetActorLocation(), FVector(10, 20, 300 + Height + 2));
		EXPECT_EQ(Actor->FindKeyPolylineActor(Key)->GetActorLocation(), FVector(10, 20, 300));
	}

	TEST_F(LevelDataActorTest, ANewDeckRegionInTheLevelGetsOneActorAtTheLevelTop)
	{
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);
		const size_t Before = Actor->GetChildActors().size();
		UBFDeckRegion* Added = AddDeckRegion(KeyPlan);
		// No spawn call is made here: the actor has to learn of the new region from the broker's
		// flush.
		Broker()->RequestSnapshotUpdate();
		Broker()->FlushPendingChanges();

		ASSERT_NE(Actor->FindDeckRegionActor(Added), nullptr);
		// One more child, not two, shows that the notice neither repeats the spawn nor rebuilds
		// the other children.
		EXPECT_EQ(Actor->GetChildActors().size(), Before + 1);
		EXPECT_EQ(Actor->FindDeckRegionActor(Added)->GetActorLocation(), FVector(0, 0, LevelsA[0]->GetLevelHeight() + 2));
	}

	TEST_F(LevelDataActorTest, RemovedDeckRegionsAndPolylinesLoseTheirActorsAtOnce)
	{
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);
		// The actors are fetched before the removal because the lookups return null afterwards,
		// and the test still has to see that they were destroyed and not merely forgotten.
		ABFDeckRegionDataActor* RegionActor = Actor->FindDeckRegionActor(DeckRegion);
		ABFStructuralPolyLineActor* BayActor = Actor->FindStructuralBayActor(Bay);
		ABFDeckPartitionPolylineActor* PartitionActor = Actor->FindDeckPartitionLineActor(Partition);
		RemoveFromProject(DeckRegion);
		RemoveFromProject(Bay);
		RemoveFromProject(Partition);

		EXPECT_EQ(Actor->FindDeckRegionActor(DeckRegion), nullptr);
		EXPECT_EQ(Actor->FindStructuralBayActor(Bay), nullptr);
		EXPECT_EQ(Actor->FindDeckPartitionLineActor(Partition), nullptr);
		// Destruction may be under way or already finished when this runs, so either state is
		// accepted.
		EXPECT_TRUE(RegionActor->IsActorBeingDestroyed() || !IsValid(RegionActor));
		EXPECT_TRUE(BayActor->IsActorBeingDestroyed() || !IsValid(BayActor));
		EXPECT_TRUE(PartitionActor->IsActorBeingDestroyed() || !IsValid(PartitionActor));
		// The deck boundary shares its lookup with the removed partition, so this shows that only
		// the entry of the removed line goes.
		EXPECT_NE(Actor->FindDeckPartitionLineActor(DeckBoundary), nullptr);
	}

	TEST_F(LevelDataActorTest, ARemovedSpaceStaysUntilTheSpaceCacheHasDrawnItsReplacement)
	{
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);
		ABFSpaceDataActor* Leaving = Actor->FindSpaceActor(FirstSpace);
		FBFSpaceMeshCache& Cache = BFMeshCacheUtils::GetSpaceMeshCache();
		// Lets tasks queued by the spawn run first, so that they are not mixed up with the edit
		// that follows.
		ProcessGameThreadTasks();
		{
			// Pruning inside an event context only flags a removed space's actor. What happens to
			// it is settled after the context closes, by whether the space cache has work.
			FBFEventContext Context("Edit");
			std::erase(KeyPlan->Spaces, FirstSpace);
			UBFSpaceData* Replacement = AddSpace(KeyPlan);
			FBFEdgeLoop Square;
			Square.Points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
			// The replacement gets a real outline, a square of 100 by 100, so that the cache has a
			// mesh to build for it.
			Replacement->EdgeLoops = {Square};
			// Prune runs before spawn: the first flags the actor of the removed space, the second
			// adds the replacement's actor, whose mesh request keeps the cache busy.
			Actor->PruneChildActors();
			Actor->SpawnChildActors();
			EXPECT_TRUE(Leaving->bPendingDestroy);
			EXPECT_EQ(Actor->FindSpaceActor(FirstSpace), Leaving);
		}
		// The new space's mesh is still to come: the old actor keeps its place meanwhile.
		ASSERT_TRUE(Cache.HasPendingWork());
		EXPECT_EQ(Actor->FindSpaceActor(FirstSpace), Leaving);
		// Both steps are needed in each round: background tasks build the mesh, and the game
		// thread has to take the result before the cache counts as idle. Taking it is also what
		// lets the old actor go.
		while (Cache.HasPendingWork())
		{
			WaitForBackgroundTasks();
			ProcessGameThreadTasks();
		}
		EXPECT_EQ(Actor->FindSpaceActor(FirstSpace), nullptr);
		EXPECT_TRUE(Leaving->IsActorBeingDestroyed() || !IsValid(Leaving));
		EXPECT_NE(Actor->FindSpaceActor(SecondSpace), nullptr);
	}

	TEST_F(LevelDataActorTest, ARemovedSpaceGoesAtTheEndOfTheContextWhenTheSpaceCacheIsIdle)
	{
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);
		FBFSpaceMeshCache& Cache = BFMeshCacheUtils::GetSpaceMeshCache();
		// Here the cache must be idle when the context closes, so the work from the spawn is
		// drained first. With work left, the actor would wait for the cache as in the test above.
		while (Cache.HasPendingWork())
		{
			ProcessGameThreadTasks();
		}
		ABFSpaceDataActor* Leaving = Actor->FindSpaceActor(FirstSpace);
		{
			FBFEventContext Context("Delete");
			std::erase(KeyPlan->Spaces, FirstSpace);
			Actor->PruneChildActors();
			// Even with an idle cache the actor stays while the context is open; it goes when the
			// scope ends.
			EXPECT_EQ(Actor->FindSpaceActor(FirstSpace), Leaving);
		}
		// Guards the premise: had the cache become busy, the missing actor would say nothing about
		// the idle case.
		ASSERT_FALSE(Cache.HasPendingWork());
		EXPECT_EQ(Actor->FindSpaceActor(FirstSpace), nullptr);

		// Outside an event context it goes at once.
		std::erase(KeyPlan->Spaces, SecondSpace);
		// No context is open now, so there is no end to wait for and the prune destroys the actor
		// itself.
		Actor->PruneChildActors();
		EXPECT_EQ(Actor->FindSpaceActor(SecondSpace), nullptr);
	}

	TEST_F(LevelDataActorTest, AFlaggedSpaceGoesAtTheNextTickOnceTheSpaceCacheIsIdleEvenWithoutItsBatchEnd)
	{
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);
		FBFSpaceMeshCache& Cache = BFMeshCacheUtils::GetSpaceMeshCache();
		// The spawn's own deliveries and notices are over before the removal.
		do
		{
			// Game thread tasks can queue more background work, so the loop repeats until a pass
			// runs no task and the cache is idle. Because of the short circuit the cache is asked
			// only when no task ran.
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0 || Cache.HasPendingWork());
		// Stands for a run that ends without OnMeshesIntegrated (a full generation).
		Cache.OnMeshesIntegrated.RemoveAll(Actor);
		ABFSpaceDataActor* Leaving = Actor->FindSpaceActor(FirstSpace);
		FBFEdgeLoop Square;
		Square.Points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
		// The second space stays in the plan and is given an outline only to have something that
		// occupies the cache.
		SecondSpace->EdgeLoops = {Square};
		// Outside an action the request starts at once, and the cache stays busy until the game
		// thread takes the result, so the removal finds it busy.
		Actor->FindSpaceActor(SecondSpace)->RebuildMesh();
		// Without pending work here the prune would remove the actor at once, and the wait for the
		// tick would not be tested.
		ASSERT_TRUE(Cache.HasPendingWork());
		std::erase(KeyPlan->Spaces, FirstSpace);
		Actor->PruneChildActors();
		ASSERT_EQ(Actor->FindSpaceActor(FirstSpace), Leaving);
		while (Cache.HasPendingWork())
		{
			WaitForBackgroundTasks();
			ProcessGameThreadTasks();
		}
		// The cache is idle again, but the notice that normally removes the actor was unbound, so
		// the actor is still found. The tick is the second way out that keeps it from staying for
		// good.
		EXPECT_EQ(Actor->FindSpaceActor(FirstSpace), Leaving);
		Actor->Tick(0.1f);
		EXPECT_EQ(Actor->FindSpaceActor(FirstSpace), nullptr);
		EXPECT_TRUE(Leaving->IsActorBeingDestroyed() || !IsValid(Leaving));
	}

	TEST_F(LevelDataActorTest, AKeyPlanSwitchReplacesEveryChild)
	{
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);
		const std::set<AActor*> Before = Children(Actor);
		// The level now points to the new plan, but the actor still shows the old one until
		// OnLevelChanged is broadcast.
		UBFKeyPlanData* Other = GiveKeyPlan(LevelsA[0]);
		AddSpace(Other);
		Other->UnderlayImageData = MakeRegistered<UBFReferenceUnderlayImageData>(Other);
		// The switch happens within the broadcast: the children are read straight after it, with
		// no flush or tick between.
		LevelsA[0]->OnLevelChanged.Broadcast("test", LevelsA[0]);

		const std::set<AActor*> After = Children(Actor);
		// One space, boundary, calculated deck, roof, structural plan and the image.
		EXPECT_EQ(After.size(), 6u);
		// The boundary, roof, deck and structural plan exist for both plans, yet they too have to
		// be new actors, since none of the old children may be carried over.
		for (AActor* Old : Before)
		{
			EXPECT_FALSE(After.contains(Old)) << Old->GetName();
			EXPECT_TRUE(Old->IsActorBeingDestroyed() || !IsValid(Old)) << Old->GetName();
		}
		EXPECT_EQ(Actor->CurrentKeyPlan, Other);
		EXPECT_EQ(Actor->GetUnderlayImageActor()->UnderlayImageData, Other->UnderlayImageData);
	}

	TEST_F(LevelDataActorTest, PruneThenSpawnWithoutChangesKeepsEveryChild)
	{
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);
		const std::vector<AActor*> Before = Actor->GetChildActors();
		Actor->PruneChildActors();
		Actor->SpawnChildActors();
		// The vectors hold pointers, so equality means the same actors in the same order, not
		// equal replacements.
		EXPECT_EQ(Actor->GetChildActors(), Before);
		EXPECT_FALSE(Actor->FindSpaceActor(FirstSpace)->bPendingDestroy);
	}

	TEST_F(LevelDataActorTest, FocusingALowerLevelHidesTheLevelsAboveWithTheirChildrenButNotTheirDecks)
	{
		// The fixture gives a key plan to the lowest level only. The upper two need their own, or
		// they would have no children of a plan to hide.
		GiveKeyPlan(LevelsA[1]);
		GiveKeyPlan(LevelsA[2]);
		std::vector<ABFLevelDataActor*> Actors;
		for (UBFLevelData* Level : LevelsA)
		{
			Actors.push_back(SpawnWithBuilding(Level));
		}
		// The focus chain ends at the lowest level, which puts the other two above the focus.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[0]});

		EXPECT_FALSE(Actors[0]->IsHidden());
		for (ABFLevelDataActor* Above : {Actors[1], Actors[2]})
		{
			EXPECT_TRUE(Above->IsHidden());
			for (AActor* Child : Above->GetChildActors())
			{
				// The two sides are compared as truth values: a child has to be hidden exactly
				// when it is not the calculated deck, so a hidden deck fails as well as a visible
				// wall.
				EXPECT_EQ(Child->IsHidden(), Child != Above->GetCalculatedDeckActor()) << Child->GetName();
			}
		}

		// With the chain ending at the placement no level is in focus, and all three levels have
		// to show again with their children.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA});
		for (ABFLevelDataActor* Actor : Actors)
		{
			EXPECT_FALSE(Actor->IsHidden());
			for (AActor* Child : Actor->GetChildActors())
			{
				EXPECT_FALSE(Child->IsHidden()) << Child->GetName();
			}
		}

		// A child spawned while its level is hidden starts hidden.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA, LevelsA[1]});
		UBFDeckRegion* Late = AddDeckRegion(LevelsA[2]->KeyPlan);
		// The region is spawned by a direct call after the focus change. No visibility update
		// follows the spawn, so the new actor has to take the hidden state from its level as it is
		// created.
		Actors[2]->SpawnDeckRegionActor(Late);
		EXPECT_TRUE(Actors[2]->FindDeckRegionActor(Late)->IsHidden());
	}

	TEST_F(LevelDataActorTest, TheBuildingSelectionStateReachesBoundaryAndRoofOnlyWhenItChanges)
	{
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);
		ABFBoundaryDataActor* Boundary = Actor->GetBoundaryActor();
		ABFCosmeticRoofActor* Roof = Actor->GetRoofActor();
		// The value before any selection is kept because the state is added to it: state 2 is
		// expected as this value plus 2.
		const int32 BoundaryStencil = Boundary->DynamicMeshComponent->GetCustomDepthStencilValue();

		Actor->SetBuildingSelectionState(2);
		EXPECT_EQ(Actor->GetSelectionState(), 2);
		EXPECT_EQ(Boundary->GetSelectionState(), 2);
		EXPECT_EQ(Roof->GetSelectionState(), 2);
		EXPECT_EQ(Boundary->DynamicMeshComponent->GetCustomDepthStencilValue(), BoundaryStencil + 2);

		// The same state again: the children are not told (a state set on them meanwhile stays).
		Boundary->SetSelectionState(1);
		Actor->SetBuildingSelectionState(2);
		EXPECT_EQ(Boundary->GetSelectionState(), 1);
		EXPECT_EQ(Roof->GetSelectionState(), 2);
	}

	TEST_F(LevelDataActorTest, ChildrenSpawnedLaterTakeTheBuildingSelectionState)
	{
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);
		Actor->SetBuildingSelectionState(3);
		// Destroying the roof forces EnsureRoofActor to create a new one, which was not there when
		// state 3 was set and so has to receive it at its spawn.
		Actor->GetRoofActor()->Destroy();
		Actor->EnsureRoofActor();
		EXPECT_EQ(Actor->GetRoofActor()->GetSelectionState(), 3);
	}

	TEST_F(LevelDataActorTest, RefreshLevelBelowRebindsTheRoofAndReplacesTheDeckRegions)
	{
		GiveKeyPlan(LevelsA[1]);
		ABFLevelDataActor* Upper = SpawnWithBuilding(LevelsA[1]);
		// The level below comes from the order of the building's levels and not from the spawned
		// actors: the actor for the lowest level does not exist yet.
		EXPECT_EQ(Upper->GetLevelBelow(), LevelsA[0]);
		ABFLevelDataActor* Lowest = SpawnWithBuilding(LevelsA[0]);
		EXPECT_EQ(Lowest->GetLevelBelow(), nullptr);

		// A roof lost meanwhile comes back when the level below changes.
		Upper->GetRoofActor()->Destroy();
		// The roof returns through the subscription to the level below; no method of the upper
		// actor is called here.
		LevelsA[0]->OnChanged.Broadcast("test", LevelsA[0]);
		ASSERT_NE(Upper->GetRoofActor(), nullptr);
		EXPECT_FALSE(Upper->GetRoofActor()->IsActorBeingDestroyed());

		UBFDeckRegion* Region = AddDeckRegion(LevelsA[1]->KeyPlan);
		Upper->SpawnDeckRegionActor(Region);
		// After the move a height measured from the actor's new position is expected, 500 plus the
		// level height plus 2, which the region must have once RefreshLevelBelow has run.
		Upper->SetActorLocation(FVector(0, 0, 500));
		Upper->RefreshLevelBelow();
		EXPECT_EQ(Upper->FindDeckRegionActor(Region)->GetActorLocation(), FVector(0, 0, 500 + LevelsA[1]->GetLevelHeight() + 2));

		// Once the level below is another one, the old one no longer refreshes the roof.
		std::vector<TObjectPtr<UBFLevelData>>& Levels = const_cast<std::vector<TObjectPtr<UBFLevelData>>&>(BuildingA->GetLevels());
		// Swapping the first and last level leaves LevelsA[1] in the middle but puts LevelsA[2]
		// beneath it. The const_cast writes straight into the building's list, so the change
		// broker is told by hand on the next line.
		std::swap(Levels[0], Levels[2]);
		BuildingA->GetChangeBroker()->NoteReferencesChanged(BuildingA);
		Upper->RefreshLevelBelow();
		EXPECT_EQ(Upper->GetLevelBelow(), LevelsA[2]);
		// The roof is destroyed again so that its return shows which level the actor listens to: a
		// change of the old level must leave it gone, a change of the new one must bring it back.
		Upper->GetRoofActor()->Destroy();
		LevelsA[0]->OnChanged.Broadcast("test", LevelsA[0]);
		EXPECT_TRUE(Upper->GetRoofActor()->IsActorBeingDestroyed() || !IsValid(Upper->GetRoofActor()));
		LevelsA[2]->OnChanged.Broadcast("test", LevelsA[2]);
		EXPECT_FALSE(Upper->GetRoofActor()->IsActorBeingDestroyed());
	}

	TEST_F(LevelDataActorTest, AMissingOrWrongConfiguredClassGivesNoChildAndOneReport)
	{
		UBFGameInstance* Instance = Cast<UBFGameInstance>(World()->GetGameInstance());
		// Two kinds of bad configuration are tried together: no class at all for spaces, and for
		// bays a class that exists but is not a structural polyline actor.
		Instance->SpaceDataActorClass = nullptr;
		Instance->StructuralPolyLineActorClass = ABFCalculatedDeckActor::StaticClass();
		// Earlier reports are thrown away, so the counts below cover this spawn alone.
		TakeReports();
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);

		EXPECT_EQ(Actor->FindSpaceActor(FirstSpace), nullptr);
		EXPECT_EQ(Actor->FindSpaceActor(SecondSpace), nullptr);
		EXPECT_EQ(Actor->FindStructuralBayActor(Bay), nullptr);
		// The other children are still made: a bad class costs only the children of its own kind.
		EXPECT_NE(Actor->FindKeyPolylineActor(Key), nullptr);
		const std::vector<std::string> Reports = TakeReports();
		// The plan has two spaces that both fail to spawn, yet one report is expected, so the
		// message is given once per setting and not once per child.
		EXPECT_EQ(std::count_if(Reports.begin(), Reports.end(), [](const std::string& R) { return R.find("SpaceDataActorClass") != std::string::npos; }), 1);
		EXPECT_EQ(std::count_if(Reports.begin(), Reports.end(), [](const std::string& R) { return R.find("StructuralPolyLineActorClass") != std::string::npos; }), 1);
	}

	TEST_F(LevelDataActorTest, WithoutItsBuildingTheActorSpawnsOnlyItsAnnotations)
	{
		// The fixture's SpawnLevelActor is used in place of SpawnWithBuilding, so BuildingData is
		// not assigned by this test. The key plan is full, and still no child is expected.
		ABFLevelDataActor* Actor = SpawnLevelActor(LevelsA[0]);
		EXPECT_TRUE(Actor->GetChildActors().empty());
	}

	TEST_F(LevelDataActorTest, DestroyingTheLevelActorDestroysItsChildren)
	{
		ABFLevelDataActor* Actor = SpawnWithBuilding(LevelsA[0]);
		// The list is copied before the destroy, because afterwards the level actor can no longer
		// be relied on to name its children.
		const std::vector<AActor*> Children = Actor->GetChildActors();
		Actor->Destroy();
		for (AActor* Child : Children)
		{
			EXPECT_TRUE(Child->IsActorBeingDestroyed() || !IsValid(Child)) << Child->GetName();
		}
	}
}
