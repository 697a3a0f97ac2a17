// The data-visualisation base: layers, line styles and dark mode, the selection stencil, mesh
// delivery, shown content and the owners' lookups.
#include "DataVizTestFixture.h"

#include "Platform/Framework/Engine/Material.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"

namespace
{
	class BaseDataVizActorTest : public FDataVizTestFixture
	{
	protected:
		// Just the two values that the tests compare are set; a component's line size and offset
		// then tell which theme and layer styled it.
		static FBFLineActorSettings Style(float Thickness, float VerticalOffset)
		{
			FBFLineActorSettings Settings;
			Settings.LineSize = Thickness;
			Settings.LineVerticalOffset = VerticalOffset;
			return Settings;
		}
		static int32 Stencil(const ABFBaseDataVizActor* Actor) { return Actor->DynamicMeshComponent->GetCustomDepthStencilValue(); }
		// A single vertex is enough to recognise the delivery by its vertex count, and no material
		// is set on the result.
		static std::shared_ptr<FBFMeshCacheResult> MeshResult()
		{
			auto Result = std::make_shared<FBFMeshCacheResult>();
			Result->Mesh = std::make_shared<FDynamicMesh3>();
			Result->Mesh->AppendVertex(FVector(0.0, 0.0, 0.0));
			return Result;
		}
	};

	TEST_F(BaseDataVizActorTest, LayersComeFromTheTuneablesOrAreUndefined)
	{
		// The class default object answers without a spawned actor, which shows that the fallback
		// to Undefined depends on neither a world nor shown data.
		EXPECT_EQ(GetDefault<ABFCosmeticRoofActor>()->GetVisibilityLayers(), (std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Undefined}));
		ADataVizTestActor* Actor = SpawnTestActor(nullptr, nullptr);
		EXPECT_EQ(Actor->GetVisibilityLayers(), (std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Undefined}));
		// The entry is added after the actor was spawned and still takes effect, so the layers are
		// looked up at the call and not fixed at spawn. Their order is kept, which matters because
		// the first layer picks the line style.
		Tuneables()->ActorToVisibilityLayer.Add(ADataVizTestActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::Guides, EBFVisibilityLayerName::Site}});
		EXPECT_EQ(Actor->GetVisibilityLayers(), (std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Guides, EBFVisibilityLayerName::Site}));
	}

	TEST_F(BaseDataVizActorTest, ShownContentIsStyledFromTheThemeAndDarkModeRestylesOnlyWithAFirstLayerStyle)
	{
		Tuneables()->ActorToVisibilityLayer.Add(ADataVizTestActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::Guides}});
		Tuneables()->Light().VisibilityLayerToLineStyle.Add(EBFVisibilityLayerName::Guides, Style(2.0f, 7.0f));
		// The dark theme starts with a style for Site alone. The actor's first layer is Guides, so
		// switching to dark finds nothing for it and must leave the light style in place.
		Tuneables()->Dark().VisibilityLayerToLineStyle.Empty();
		Tuneables()->Dark().VisibilityLayerToLineStyle.Add(EBFVisibilityLayerName::Site, Style(9.0f, 9.0f));
		UBFPolyLineData* Guide = MakeGuideOnLevel();
		ADataVizTestActor* Actor = SpawnTestActor(Guide, Guide);

		// Spawning has already shown the guide, so ShowContent returns the component that exists
		// for it instead of making a second one.
		ASSERT_EQ(Actor->PolyLineComponents.Num(), 1);
		UBFPolyLineRenderComponent* Component = Actor->ShowContent();
		ASSERT_NE(Component, nullptr);
		EXPECT_EQ(Actor->PolyLineComponents.Find(Guide->GetObjectId())->Get(), Component);
		EXPECT_EQ(Component->GetPolyLine(), Guide);
		EXPECT_EQ(Component->GetAttachParent(), Actor->GetRootComponent());
		EXPECT_EQ(Component->Settings.LineSize, 2.0f);
		EXPECT_EQ(Component->VerticalOffset, 7.0f);
		EXPECT_TRUE(Component->bDefaultDrawLines);
		EXPECT_TRUE(Component->bDefaultDrawPoints);

		StyleManager()->SetIsDarkMode(true);
		ASSERT_EQ(Actor->ShowContent(), Component);
		EXPECT_EQ(Component->Settings.LineSize, 2.0f) << "the dark theme has no style for the first layer";

		Tuneables()->Dark().VisibilityLayerToLineStyle.Add(EBFVisibilityLayerName::Guides, Style(5.0f, 1.0f));
		// The component exists already, so the new style has to reach it through a mode change;
		// leaving dark mode and entering it again provides one. The line size goes from 2 to 5
		// while the offset stays at the 7 given when the component was first styled.
		StyleManager()->SetIsDarkMode(false);
		StyleManager()->SetIsDarkMode(true);
		EXPECT_EQ(Component->Settings.LineSize, 5.0f);
		EXPECT_EQ(Component->VerticalOffset, 7.0f) << "restyling keeps the offset";

		// Hiding drops the component, so the next ShowContent builds one and styles it in full
		// from the current dark theme: size 5 as before, but now also offset 1 in place of 7.
		Actor->HideContent();
		EXPECT_EQ(Actor->PolyLineComponents.Num(), 0);
		UBFPolyLineRenderComponent* Again = Actor->ShowContent();
		ASSERT_NE(Again, nullptr);
		EXPECT_EQ(Actor->PolyLineComponents.Num(), 1);
		EXPECT_EQ(Again->Settings.LineSize, 5.0f);
		EXPECT_EQ(Again->VerticalOffset, 1.0f);
	}

	TEST_F(BaseDataVizActorTest, WithoutAThemeStyleTheComponentKeepsItsSettings)
	{
		Tuneables()->Light().VisibilityLayerToLineStyle.Empty();
		// The sole style in the theme is for another layer and has a size of 9, so a wrong
		// fallback to it would show up against the default size.
		Tuneables()->Light().VisibilityLayerToLineStyle.Add(EBFVisibilityLayerName::Site, Style(9.0f, 9.0f));
		UBFPolyLineData* Guide = MakeGuideOnLevel();
		ADataVizTestActor* Actor = SpawnTestActor(Guide, Guide);
		const UBFPolyLineRenderComponent* Component = Actor->ShowContent();
		ASSERT_NE(Component, nullptr);
		EXPECT_EQ(Component->Settings.LineSize, FBFLineActorSettings().LineSize);
	}

	TEST_F(BaseDataVizActorTest, HiddenActorsHoldNoComponents)
	{
		UBFPolyLineData* Guide = MakeGuideOnLevel();
		ADataVizTestActor* Actor = SpawnTestActor(Guide, Guide);
		// Hiding with the content update releases the components at once, and asking for content
		// while hidden gives null instead of quietly creating one.
		Actor->SetDataVizVisibility(false, /*bUpdateContent=*/true);
		EXPECT_FALSE(Actor->IsDataVizVisible());
		EXPECT_FALSE(Actor->DynamicMeshComponent->IsVisible());
		EXPECT_EQ(Actor->PolyLineComponents.Num(), 0);
		EXPECT_EQ(Actor->ShowContent(), nullptr);
		// Without data, becoming visible again has nothing to show, so the component map stays
		// empty even though the content update is requested.
		Actor->Data = nullptr;
		Actor->SetDataVizVisibility(true, /*bUpdateContent=*/true);
		EXPECT_EQ(Actor->PolyLineComponents.Num(), 0) << "no data, no content";
	}

	TEST_F(BaseDataVizActorTest, TheSelectionStateShiftsTheStencilWithinItsRange)
	{
		ADataVizTestActor* Actor = SpawnTestActor(nullptr, nullptr);
		const int32 Start = Stencil(Actor);
		// The stencil moves by the difference between the new and the old state, so whatever value
		// it had before is preserved as a base.
		Actor->SetSelectionState(3);
		EXPECT_EQ(Stencil(Actor), Start + 3);
		// A value written by hand makes the rest independent of the starting stencil. From 50 in
		// state 3, state 1 gives 50 + (1 - 3) = 48; state 400 would give 48 + 399 = 447 and is
		// held at 255; state -400 would give 255 - 800 and is held at 0. The state itself is
		// stored without the limit.
		Actor->DynamicMeshComponent->SetCustomDepthStencilValue(50);
		Actor->SetSelectionState(3);
		EXPECT_EQ(Stencil(Actor), 50) << "the same state changes nothing";
		Actor->SetSelectionState(1);
		EXPECT_EQ(Stencil(Actor), 48);
		Actor->SetSelectionState(400);
		EXPECT_EQ(Stencil(Actor), 255);
		Actor->SetSelectionState(-400);
		EXPECT_EQ(Stencil(Actor), 0);
		EXPECT_EQ(Actor->GetSelectionState(), -400);
	}

	TEST_F(BaseDataVizActorTest, AMeshIsAppliedOnceAndDroppedAfterTheActorIsGone)
	{
		ADataVizTestActor* Actor = SpawnTestActor(nullptr, nullptr);
		int32 Broadcasts = 0;
		Actor->OnMeshModified.AddLambda([&Broadcasts](ADynamicMeshBaseActor*) { ++Broadcasts; });
		const std::shared_ptr<FBFMeshCacheResult> Result = MeshResult();
		ABFBaseDataVizActor::FMeshDelivery Delivery = Actor->MakeMeshCallback();
		Delivery.Delegate.ExecuteIfBound(Result);
		EXPECT_EQ(Actor->DynamicMeshComponent->GetMesh()->VertexCount(), 1);
		EXPECT_EQ(Actor->DynamicMeshComponent->GetMaterial(0), UMaterial::GetDefaultMaterial());
		const uint32 Changes = Actor->DynamicMeshComponent->GetMeshChangeCount();
		Delivery.Delegate.ExecuteIfBound(Result);
		EXPECT_EQ(Actor->DynamicMeshComponent->GetMeshChangeCount(), Changes) << "the same mesh is not copied again";
		// Both deliveries are announced although the second one copied nothing, so a listener
		// cannot take the broadcast as proof that the mesh differs.
		EXPECT_EQ(Broadcasts, 2);

		Actor->Destroy();
		// Destroy marks the actor but does not free the object, so a tick and a garbage collection
		// come before the binding is checked. The delivery outlives its actor here, and executing
		// it then must do nothing.
		World()->Tick(ELevelTick::LEVELTICK_All, 0.0f);
		CollectGarbage();
		EXPECT_FALSE(Delivery.Delegate.IsBound());
		Delivery.Delegate.ExecuteIfBound(MeshResult());
	}

	TEST_F(BaseDataVizActorTest, TheOwnersResolveThroughTheirKeysAndAMissingOptionIsReported)
	{
		UBFPolyLineData* Guide = MakeGuideOnLevel();
		ADataVizTestActor* Actor = SpawnTestActor(Guide, Guide);
		EXPECT_EQ(Actor->GetDesignOptionData(), OptionA);
		EXPECT_EQ(Actor->GetBuildingPlacementData(), PlacementA);
		EXPECT_EQ(Actor->GetLevelData(), LevelsA[0]);
		EXPECT_EQ(Actor->GetBuildingData(), BuildingA);
		// The focusables come outermost first: design option, placement, level. The building is
		// reachable through its own getter but is not among them.
		EXPECT_EQ(Actor->GetProjectFocusables(), (std::vector<UBFFocusableDataObject*>{OptionA, PlacementA, LevelsA[0]}));
		// Any report raised by the lookups so far fails the test with its text. Taking them here
		// also leaves the list empty, so the next count covers just the lookup without a design
		// option.
		for (const std::string& Report : TakeReports())
		{
			ADD_FAILURE() << Report;
		}

		// A missing option does not empty the result: the placement and the level are still
		// returned, and the gap is reported once.
		Actor->SetOwningDataKeys(nullptr, PlacementA, LevelsA[0]);
		EXPECT_EQ(Actor->GetProjectFocusables(), (std::vector<UBFFocusableDataObject*>{PlacementA, LevelsA[0]}));
		const std::vector<std::string> Reports = TakeReports();
		ASSERT_EQ(Reports.size(), 1u);
		EXPECT_NE(Reports[0].find("A data viz actor is trying to retrieve its focusables from the project but its root focusable does not exist."), std::string::npos);

		Actor->Data = nullptr;
		EXPECT_EQ(Actor->GetLevelData(), nullptr) << "no shown object, no owners";
		EXPECT_EQ(Actor->GetBuildingData(), nullptr);
	}

	TEST_F(BaseDataVizActorTest, VisibilityIsEvaluatedAtBeginPlayAndOnEveryPossibleChange)
	{
		UBFPolyLineData* Guide = MakeGuideOnLevel();
		ADataVizTestActor* Actor = SpawnTestActor(Guide, Guide);
		// Beginning play accounts for the first evaluation; each notification after it adds one.
		EXPECT_EQ(Actor->NumVisibilityEvaluations, 1);
		FBFVisibilityManager::NotifyVisibilityPossiblyChanged();
		EXPECT_EQ(Actor->NumVisibilityEvaluations, 2);
		EXPECT_EQ(Actor->LastFocusState, EBFFocusState::ImmediatelyFocused);
		EXPECT_TRUE(Actor->IsDataVizVisible());
		EXPECT_EQ(Actor->PolyLineComponents.Num(), 1);
		// The actor was last found to be immediately focused, so allowing just the ancestor state
		// makes the next evaluation hide it and drop its component.
		Actor->SetVisibleFocusStates(static_cast<uint8>(EBFFocusState::AncestorOfFocused));
		FBFVisibilityManager::NotifyVisibilityPossiblyChanged();
		EXPECT_FALSE(Actor->IsDataVizVisible());
		EXPECT_EQ(Actor->PolyLineComponents.Num(), 0);
	}
}
