// The annotations of a focusable container: one guide or measure overlay actor per guide or measure
// polyline of its focusable, kept in step with the polylines that join, leave and change.
#include "DataVizTestFixture.h"

#include "Source/Brackenfold/Actors/DataViz/BFGuideActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"

namespace
{
	// The role-swap test publishes this mask by hand for each of its polylines; the other tests
	// rely on the notifications that adding, removing or rebinding brings.
	constexpr uint16 LevelChanged = ToMask(EBFDataObjectChangeFlags::Level);

	class AnnotationsTest : public FDataVizTestFixture
	{
	protected:
		// The key plan exists before a test body starts, so polylines added ahead of
		// SpawnLevelActor are already on the level when its actor first gathers annotations.
		AnnotationsTest() { KeyPlan = GiveKeyPlan(LevelsA[0]); }

		UBFPolyLineData* Add(UClass* RoleClass) { return AddToKeyPlan(KeyPlan, RoleClass); }

		// The batch scope closes when this function returns, so the deletion has left the batch by
		// the time the caller looks at the annotations.
		void Remove(UBFPolyLineData* PolyLine)
		{
			FBFChangeBrokerBatchScope Batch(Broker());
			LevelsA[0]->DeleteCanvasItem(PolyLine);
		}

		// The replacement role is created inside its polyline and registered with the project
		// before it is attached. The level actor is not addressed here: the test that swaps roles
		// publishes the change itself afterwards, once all swaps are done.
		void SetRole(UBFPolyLineData* PolyLine, UClass* RoleClass)
		{
			UBFPolylineRole* Role = NewObject<UBFPolylineRole>(PolyLine, RoleClass);
			Project()->RegisterCreatedObject(Role);
			PolyLine->SetRoleComponent(Role);
		}

		UBFKeyPlanData* KeyPlan = nullptr;
	};

	// All six polylines are there before the actor is spawned, so this covers the initial
	// gathering, not later changes. Four of them count: two guides, the length and the angle. The
	// depth-width measure gets no annotation although its role is a measure too, and neither does
	// the structural bay.
	TEST_F(AnnotationsTest, EachGuideAndMeasureGetsAnAttachedAnnotationKeyedByItsPolyline)
	{
		UBFPolyLineData* First = Add(UBFGuidePolylineRole::StaticClass());
		UBFPolyLineData* Second = Add(UBFGuidePolylineRole::StaticClass());
		UBFPolyLineData* Length = Add(UBFLengthMeasurePolylineRole::StaticClass());
		UBFPolyLineData* Angle = Add(UBFAngleMeasurePolylineRole::StaticClass());
		UBFPolyLineData* DepthWidth = Add(UBFDepthWidthMeasurePolylineRole::StaticClass());
		UBFPolyLineData* Bay = Add(UBFStructuralBayPolylineRole::StaticClass());
		ABFLevelDataActor* LevelActor = SpawnLevelActor(LevelsA[0]);

		EXPECT_EQ(LevelActor->NumAnnotations(), 4);
		for (UBFPolyLineData* Guide : {First, Second})
		{
			// The cast gives null both for a missing annotation and for one of another actor
			// class, so the one assertion catches either case before the pointer is used.
			const ABFGuideActor* Annotation = Cast<ABFGuideActor>(LevelActor->FindAnnotation(Guide));
			ASSERT_NE(Annotation, nullptr);
			EXPECT_EQ(Annotation->Guide, Guide);
		}
		for (UBFPolyLineData* Measure : {Length, Angle})
		{
			const ABFMeasureOverlayActor* Annotation = Cast<ABFMeasureOverlayActor>(LevelActor->FindAnnotation(Measure));
			ASSERT_NE(Annotation, nullptr);
			EXPECT_EQ(Annotation->Overlay, Measure);
		}
		for (UBFPolyLineData* Annotated : {First, Second, Length, Angle})
		{
			const ABFBaseDataVizActor* Annotation = LevelActor->FindAnnotation(Annotated);
			EXPECT_EQ(Annotation->GetOwner(), LevelActor);
			EXPECT_EQ(Annotation->GetRootComponent()->GetAttachParent(), LevelActor->GetRootComponent());
			EXPECT_EQ(Annotation->GetLevelData(), LevelsA[0]);
		}
		EXPECT_EQ(LevelActor->FindAnnotation(DepthWidth), nullptr);
		EXPECT_EQ(LevelActor->FindAnnotation(Bay), nullptr);
	}

	TEST_F(AnnotationsTest, GuidesThatJoinOrLeaveTheKeyPlanGainOrLoseTheirAnnotation)
	{
		UBFPolyLineData* Kept = Add(UBFGuidePolylineRole::StaticClass());
		UBFPolyLineData* Leaving = Add(UBFGuidePolylineRole::StaticClass());
		ABFLevelDataActor* LevelActor = SpawnLevelActor(LevelsA[0]);
		// Both pointers are kept from before the removal, because the lookup can no longer return
		// the leaving annotation afterwards. The kept one also shows that the remaining guide
		// holds on to the same actor and does not get a replacement.
		ABFBaseDataVizActor* KeptAnnotation = LevelActor->FindAnnotation(Kept);
		ABFBaseDataVizActor* LeavingAnnotation = LevelActor->FindAnnotation(Leaving);
		ASSERT_EQ(LevelActor->NumAnnotations(), 2);

		Remove(Leaving);
		EXPECT_EQ(LevelActor->FindAnnotation(Leaving), nullptr);
		EXPECT_TRUE(LeavingAnnotation->IsActorBeingDestroyed());
		EXPECT_EQ(LevelActor->FindAnnotation(Kept), KeptAnnotation);

		UBFPolyLineData* Joining = Add(UBFGuidePolylineRole::StaticClass());
		UBFPolyLineData* DepthWidth = Add(UBFDepthWidthMeasurePolylineRole::StaticClass());
		EXPECT_NE(Cast<ABFGuideActor>(LevelActor->FindAnnotation(Joining)), nullptr);
		EXPECT_EQ(LevelActor->FindAnnotation(DepthWidth), nullptr);
		// Two at the start, one lost with the leaving guide, one gained with the joining guide;
		// the depth-width measure adds nothing.
		EXPECT_EQ(LevelActor->NumAnnotations(), 2);
	}

	TEST_F(AnnotationsTest, SpawningAndPruningFollowTheFocusablesItems)
	{
		ABFLevelDataActor* LevelActor = SpawnLevelActor(LevelsA[0]);
		// Items changed behind the broker's back: only the two calls bring the annotations in step.
		UBFPolyLineData* Guide = MakePolyline(KeyPlan, UBFGuidePolylineRole::StaticClass(), 2);
		KeyPlan->KeyplanItems.Add(Guide);
		EXPECT_EQ(LevelActor->FindAnnotation(Guide), nullptr);
		LevelActor->SpawnChildActors();
		ABFBaseDataVizActor* Annotation = LevelActor->FindAnnotation(Guide);
		ASSERT_NE(Annotation, nullptr);
		// A second call must not spawn a duplicate or swap the actor: the polyline that is already
		// annotated keeps the one it has.
		LevelActor->SpawnChildActors();
		EXPECT_EQ(LevelActor->FindAnnotation(Guide), Annotation);

		KeyPlan->KeyplanItems.Remove(Guide);
		LevelActor->PruneChildActors();
		EXPECT_EQ(LevelActor->FindAnnotation(Guide), nullptr);
		EXPECT_TRUE(Annotation->IsActorBeingDestroyed());
	}

	// Both subscriptions hear a level change; whichever runs first, the annotation ends up present
	// exactly when the polyline is still a guide or measure of the focusable.
	TEST_F(AnnotationsTest, ALevelChangeLeavesTheAnnotationExactlyWhenThePolylineIsStillAGuide)
	{
		// One polyline for each outcome: a guide that stays one, a guide that turns into a bay,
		// and a bay that turns into a guide. The first must survive the same event that removes
		// the second's annotation and creates the third's.
		UBFPolyLineData* StillGuide = Add(UBFGuidePolylineRole::StaticClass());
		UBFPolyLineData* NoLongerGuide = Add(UBFGuidePolylineRole::StaticClass());
		UBFPolyLineData* NowGuide = Add(UBFStructuralBayPolylineRole::StaticClass());
		ABFLevelDataActor* LevelActor = SpawnLevelActor(LevelsA[0]);
		ABFBaseDataVizActor* StillGuideAnnotation = LevelActor->FindAnnotation(StillGuide);
		ASSERT_NE(StillGuideAnnotation, nullptr);

		SetRole(NoLongerGuide, UBFStructuralBayPolylineRole::StaticClass());
		SetRole(NowGuide, UBFGuidePolylineRole::StaticClass());
		for (UBFPolyLineData* PolyLine : {StillGuide, NoLongerGuide, NowGuide})
		{
			Broker()->PublishChange(PolyLine, LevelChanged);
		}

		// Comparing with the earlier pointer rules out an annotation that was destroyed and
		// spawned again during the change, which a plain null check would accept.
		EXPECT_EQ(LevelActor->FindAnnotation(StillGuide), StillGuideAnnotation);
		EXPECT_FALSE(StillGuideAnnotation->IsActorBeingDestroyed());
		EXPECT_EQ(LevelActor->FindAnnotation(NoLongerGuide), nullptr);
		EXPECT_NE(Cast<ABFGuideActor>(LevelActor->FindAnnotation(NowGuide)), nullptr);
		EXPECT_EQ(LevelActor->NumAnnotations(), 2);
	}

	TEST_F(AnnotationsTest, AfterTheKeyPlanChangesOnlyTheNewPlansGuidesAreAnnotated)
	{
		UBFPolyLineData* OldGuide = Add(UBFGuidePolylineRole::StaticClass());
		ABFLevelDataActor* LevelActor = SpawnLevelActor(LevelsA[0]);
		ASSERT_NE(LevelActor->FindAnnotation(OldGuide), nullptr);

		UBFKeyPlanData* NewPlan = GiveKeyPlan(LevelsA[0]);
		// The new guide joins before the rebind, so rebinding has to leave it annotated and the
		// old guide not. The two joiners further down come after it and depend on which plan the
		// actor now listens to. The fixture's KeyPlan still points at the old plan.
		UBFPolyLineData* NewGuide = AddToKeyPlan(NewPlan, UBFGuidePolylineRole::StaticClass());
		LevelActor->BindToFocusableData();

		EXPECT_EQ(LevelActor->FindAnnotation(OldGuide), nullptr);
		EXPECT_NE(LevelActor->FindAnnotation(NewGuide), nullptr);
		EXPECT_EQ(LevelActor->NumAnnotations(), 1);

		// The old plan's changes no longer reach the actor; the new plan's do.
		UBFPolyLineData* OldPlanJoiner = AddToKeyPlan(KeyPlan, UBFGuidePolylineRole::StaticClass());
		UBFPolyLineData* NewPlanJoiner = AddToKeyPlan(NewPlan, UBFGuidePolylineRole::StaticClass());
		EXPECT_EQ(LevelActor->FindAnnotation(OldPlanJoiner), nullptr);
		EXPECT_NE(LevelActor->FindAnnotation(NewPlanJoiner), nullptr);
	}

	TEST_F(AnnotationsTest, EndingPlayDestroysEveryAnnotation)
	{
		UBFPolyLineData* Guide = Add(UBFGuidePolylineRole::StaticClass());
		ABFLevelDataActor* LevelActor = SpawnLevelActor(LevelsA[0]);
		ABFBaseDataVizActor* Annotation = LevelActor->FindAnnotation(Guide);
		ASSERT_NE(Annotation, nullptr);

		LevelActor->Destroy();
		// The annotation is a separate actor, so the level actor has to take it down when it goes;
		// the count then shows that its map was emptied as well.
		EXPECT_TRUE(Annotation->IsActorBeingDestroyed());
		EXPECT_EQ(LevelActor->NumAnnotations(), 0);
	}

	TEST_F(AnnotationsTest, WithoutAFocusableNothingIsSpawnedOrPruned)
	{
		Add(UBFGuidePolylineRole::StaticClass());
		// Reports left over from the setup are taken out first, so the check at the end sees just
		// those of the spawn and the two calls.
		TakeReports();
		// Deferred spawning is used here with no focusable assigned before FinishSpawning, so the
		// actor begins play without one. The guide on the level's plan shows that nothing is
		// picked up from elsewhere.
		ABFLevelDataActor* LevelActor = World()->SpawnActorDeferred<ABFLevelDataActor>(nullptr, FTransform());
		LevelActor->FinishSpawning(FTransform());
		LevelActor->SpawnChildActors();
		LevelActor->PruneChildActors();
		EXPECT_EQ(LevelActor->NumAnnotations(), 0);
		EXPECT_TRUE(TakeReports().empty());
	}
}
