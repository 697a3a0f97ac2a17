// The calculated deck and calculated structural plan actors: the lines they queue each frame on the
// global line renderer for the small project's level, by camera place and mode and focus.
#include "SmallProjectVizFixture.h"

#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedDeckActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFLineStatus.h"

#include <set>

namespace
{
	// Keys into the project's product pool. A topping or beam finds its thickness or width through
	// them, so an id that was never added there stands for a missing variant.
	const FGuid ToppingVariant(0x70991000u, 1u, 0u, 0u);
	const FGuid BeamVariant(0x70991000u, 2u, 0u, 0u);
	// Also the expected height of a top outline, as the toppings' bottom faces lie at 0.
	constexpr float ToppingThickness = 15.0f;

	// Puts its own line component in the game instance's global renderer slot and reads back what
	// an actor's tick has queued there. The camera pawn, the product variants, the line styles and
	// the level's plan are set up before the level actor is spawned; the tests then add instances
	// to the shared plan.
	class StructuralLinesTest : public FSmallProjectVizFixture
	{
	protected:
		StructuralLinesTest()
		{
			auto* GameInstance = Cast<UBFGameInstance>(World()->GetGameInstance());
			Lines = NewObject<UBFLineBatchComponent>(GameInstance);
			// The actors under test queue their lines on this renderer, so holding the same
			// component lets the tests take them out again.
			GameInstance->GlobalLineRenderer = Lines;
			Pawn = World()->SpawnActor<ABFCameraPawn>();
			// The view the actors draw for comes from the possessed pawn, which PlaceCamera moves.
			Controller()->Possess(Pawn);

			FBFProductVariant Topping;
			Topping.Thickness = ToppingThickness;
			Project()->Library->ProductPool.Variants.Add(ToppingVariant, Topping);
			FBFProductVariant Beam;
			Beam.Width = 20.0f;
			Project()->Library->ProductPool.Variants.Add(BeamVariant, Beam);

			FBFLineActorSettings Style;
			Style.LineSize = 2.0f;
			for (const EBFStructuralRole Role : {EBFStructuralRole::StructuralTopping, EBFStructuralRole::PrimaryBeam, EBFStructuralRole::SecondaryBeam,
					 EBFStructuralRole::Column, EBFStructuralRole::Wall})
			{
				// The red channel follows the role's value, so a line's colour shows which role's
				// style it was drawn in.
				Style.LineColor = FLinearColor(static_cast<float>(Role) / 10.0f, 0.0f, 0.0f, 1.0f);
				Tuneables()->Light().StructuralRoleToLine.Add(Role, Style);
			}
			Plan = NewObject<UBFCalculatedStructuralPlan>(Small.Levels[0]);
			// Attached before the level actor is spawned. Instances added to the plan later are
			// still drawn, as the tests add them after this constructor.
			Small.Levels[0]->CalculatedStructuralPlan = Plan;
			LevelActor = SpawnSmallLevelActor(0);
		}

		// A square topping 100 wide, X along, whose faces lie at the level's base.
		FBFProductInstance* AddTopping(bool bTop, bool bBottom, const FGuid& Variant = ToppingVariant, double X = 0.0)
		{
			FBFProductInstance Instance;
			Instance.InstanceId = FGuid::NewGuid();
			Instance.Role = EBFStructuralRole::StructuralTopping;
			Instance.VariantId = Variant;
			Instance.PhysicalPositions = {FVector(0, 0, 0)};
			// The outline is made of these four corners, so each drawn face gives four lines. With
			// X at 300 the square runs from 300 to 400, clear of one at 0.
			Instance.SetLogicalPositions({FVector(X, 0, 0), FVector(X + 100, 0, 0), FVector(X + 100, 100, 0), FVector(X, 100, 0)});
			Instance.bTopOfStack = bTop;
			Instance.bBottomOfStack = bBottom;
			return Plan->Instances.Add(Instance);
		}

		// The positions are the points along the beam, so a single one gives no segment to draw.
		FBFProductInstance* AddBeam(EBFStructuralRole Role, std::vector<FVector> Positions)
		{
			FBFProductInstance Instance;
			Instance.InstanceId = FGuid::NewGuid();
			Instance.Role = Role;
			Instance.VariantId = BeamVariant;
			Instance.PhysicalPositions = std::move(Positions);
			return Plan->Instances.Add(Instance);
		}

		// Sets the camera itself. The deck's draw flags come from SetState, so a test of the deck
		// gives both the same mode.
		void PlaceCamera(double Z, EBFCameraMode Mode)
		{
			Pawn->SetActorLocation(FVector(0, 0, Z));
			Pawn->ControlComponent->SetCameraMode(Mode);
		}

		// The heights of the lines one tick of the actor queues.
		std::set<float> TickHeights(AActor* Actor)
		{
			(void)Lines->TakeLines();
			// The queue was emptied just before, so what is taken next comes from this tick alone.
			Actor->Tick(0.1f);
			std::set<float> Heights;
			for (const FBFBatchedLine& Line : Lines->TakeLines())
			{
				// Equal heights fall together: the four edges of one face leave a single entry.
				// The set tells which faces were drawn, not how many lines.
				Heights.insert(static_cast<float>(Line.StartZ));
			}
			return Heights;
		}

		// Copies the current visibility state, changes only the camera mode and hands it to the
		// deck's handler with the wanted focus, without going through the focus manager. The layer
		// flags are read at the call, so it has to be repeated after a layer changes.
		void SetState(EBFFocusState Focus, EBFCameraMode Mode)
		{
			FBFVisibilityState State = FBFVisibilityManager::GetVisibilityState();
			State.CameraMode = static_cast<int32>(Mode);
			LevelActor->GetCalculatedDeckActor()->HandleVisibilityStateChangedInternal(State, Focus, /*bShownInFocusState=*/true);
		}

		UBFLineBatchComponent* Lines = nullptr;
		ABFCameraPawn* Pawn = nullptr;
		UBFCalculatedStructuralPlan* Plan = nullptr;
		ABFLevelDataActor* LevelActor = nullptr;
	};

	TEST_F(StructuralLinesTest, ACameraAtTheLevelTopSeesBothOutlinesOfAToppingOfBothStackEnds)
	{
		AddTopping(/*bTop=*/true, /*bBottom=*/true);
		ABFCalculatedDeckActor* Deck = LevelActor->GetCalculatedDeckActor();
		SetState(EBFFocusState::ImmediatelyFocused, EBFCameraMode::Perspective);
		FBFVisibilityManager::SetLayerFlags({EBFVisibilityLayerName::Envelope}, /*bVisible=*/false, /*bEditable=*/std::nullopt);
		// Repeated because the first call saw the envelope still visible; the draw flags asserted
		// below come from this one.
		SetState(EBFFocusState::ImmediatelyFocused, EBFCameraMode::Perspective);
		ASSERT_TRUE(Deck->bDrawTopOutlines);
		ASSERT_TRUE(Deck->bDrawBottomOutlines);
		PlaceCamera(FBFSmallProject::LevelHeight, EBFCameraMode::Perspective);
		// At the level's height both faces are drawn, at 0 and 15. From 500 higher only the top at
		// 15 remains, and from below the level only the bottom at 0.
		EXPECT_EQ(TickHeights(Deck), (std::set<float>{0.0f, ToppingThickness}));
		PlaceCamera(FBFSmallProject::LevelHeight + 500.0, EBFCameraMode::Perspective);
		EXPECT_EQ(TickHeights(Deck), (std::set<float>{ToppingThickness}));
		PlaceCamera(-500.0, EBFCameraMode::Perspective);
		EXPECT_EQ(TickHeights(Deck), (std::set<float>{0.0f}));
	}

	TEST_F(StructuralLinesTest, InPlanViewTheDeckDrawsTopOutlinesOfEveryToppingOnlyWhileFocused)
	{
		// This topping is neither end of its stack, so it is drawn only if plan view takes in all
		// toppings.
		AddTopping(/*bTop=*/false, /*bBottom=*/false);
		AddTopping(/*bTop=*/true, /*bBottom=*/false, ToppingVariant, /*X=*/300.0);
		ABFCalculatedDeckActor* Deck = LevelActor->GetCalculatedDeckActor();
		PlaceCamera(5000.0, EBFCameraMode::Plan);
		SetState(EBFFocusState::ImmediatelyFocused, EBFCameraMode::Plan);
		EXPECT_TRUE(Deck->bDrawAllToppings);
		EXPECT_FALSE(Deck->bDrawBottomOutlines);
		(void)Lines->TakeLines();
		Deck->Tick(0.1f);
		// Two toppings with four edges each. The lines are counted because both tops lie at 15,
		// where a set of heights would not show one missing.
		EXPECT_EQ(Lines->TakeLines().size(), 8u);
		SetState(EBFFocusState::BeforeFocused, EBFCameraMode::Plan);
		EXPECT_TRUE(TickHeights(Deck).empty());
	}

	TEST_F(StructuralLinesTest, AToppingWithoutItsVariantGetsItsBottomOutlineOnly)
	{
		// This id is not in the product pool, so there is no thickness from which to place a top
		// outline.
		AddTopping(/*bTop=*/true, /*bBottom=*/true, FGuid(1, 1, 1, 1));
		FBFVisibilityManager::SetLayerFlags({EBFVisibilityLayerName::Envelope}, /*bVisible=*/false, /*bEditable=*/std::nullopt);
		SetState(EBFFocusState::ImmediatelyFocused, EBFCameraMode::Perspective);
		PlaceCamera(FBFSmallProject::LevelHeight, EBFCameraMode::Perspective);
		EXPECT_EQ(TickHeights(LevelActor->GetCalculatedDeckActor()), (std::set<float>{0.0f}));
	}

	TEST_F(StructuralLinesTest, DecksOfHiddenUpperLevelsDrawNothingThroughTheirOwnFocusFlags)
	{
		// The upper level shares the plan, so it has a topping to draw and an empty result is down
		// to the hiding.
		Small.Levels[2]->CalculatedStructuralPlan = Plan;
		ABFLevelDataActor* Upper = SpawnSmallLevelActor(2);
		AddTopping(/*bTop=*/true, /*bBottom=*/true);
		Manager()->SetNewFocusChain(Project(), {Small.Option, Small.Placement, Small.Levels[0]});
		ASSERT_TRUE(Upper->IsHidden());
		// Only the level actor is hidden and the deck's own flag is not set, so the deck cannot go
		// by that flag alone.
		EXPECT_FALSE(Upper->GetCalculatedDeckActor()->IsHidden());
		PlaceCamera(FBFSmallProject::LevelHeight * 3, EBFCameraMode::Perspective);
		Upper->GetCalculatedDeckActor()->HandleVisibilityStateChanged();
		EXPECT_TRUE(TickHeights(Upper->GetCalculatedDeckActor()).empty());
	}

	TEST_F(StructuralLinesTest, BeamsOfEitherRoleDrawTwoLinesInThePrimaryBeamStyleOnlyInPlanView)
	{
		AddBeam(EBFStructuralRole::SecondaryBeam, {FVector(0, 0, 0), FVector(200, 0, 0)});
		AddBeam(EBFStructuralRole::PrimaryBeam, {FVector(0, 50, 0)});
		// A column whose role has no style in the theme.
		Tuneables()->Light().StructuralRoleToLine.Remove(EBFStructuralRole::Column);
		AddBeam(EBFStructuralRole::Column, {FVector(500, 500, 0)});
		ABFCalculatedStructuralPlanActor* StructuralPlan = LevelActor->GetStructuralPlanActor();
		PlaceCamera(5000.0, EBFCameraMode::Perspective);
		(void)Lines->TakeLines();
		StructuralPlan->Tick(0.1f);
		EXPECT_TRUE(Lines->TakeLines().empty());

		PlaceCamera(5000.0, EBFCameraMode::Plan);
		StructuralPlan->Tick(0.1f);
		const std::vector<FBFBatchedLine> Drawn = Lines->TakeLines();
		// The beam with one position and the column without a style draw nothing.
		ASSERT_EQ(Drawn.size(), 2u);
		// A reference line queued in the primary beam style gives the colour in the form the batch
		// stores, ready to compare with the beam's lines.
		Lines->AddLineWithStatus(FVector(0, 0, 0), FVector(10, 0, 0), Controller(),
			*Tuneables()->Light().StructuralRoleToLine.Find(EBFStructuralRole::PrimaryBeam), EBFLineStatus::Normal, -1);
		const uint32 PrimaryColor = Lines->TakeLines().at(0).Color;
		for (const FBFBatchedLine& Line : Drawn)
		{
			EXPECT_EQ(Line.Color, PrimaryColor) << "drawn in the primary beam style";
			// The beam runs along Y 0 and is 20 wide, so its two edge lines lie 10 to either side.
			EXPECT_NEAR(std::abs(Line.StartY), 10.0f, 1e-3f);
			// The positions were given at height 0, yet the lines are drawn at the level's height.
			EXPECT_NEAR(static_cast<float>(Line.StartZ), FBFSmallProject::LevelHeight, 0.5f);
		}
	}
}
