/*
 * Checks the game instance inside a started engine loop: the life of its line renderer, the
 * console variable it sets, and the reflected properties and function that configuration and
 * Blueprints see. The fixture has already initialised the loop, so each test begins with a running
 * instance, and calls to Init or OnStart in a test are repeats. The reflection tests read the
 * static class and use the live instance only to call a function or fill a slot.
 */
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Function.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingPlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckPartitionPolylineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFInferencePointActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSitePlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "tests/Source/Brackenfold/Shell/ApplicationLoopTest.h"

#include <gtest/gtest.h>

namespace
{
using GameInstance = ApplicationLoopTest;

TEST_F(GameInstance, OneLineRendererLivesFromStartUpToShutDown)
{
	UBFLineBatchComponent* Renderer = Instance()->GlobalLineRenderer;
	ASSERT_TRUE(IsValid(Renderer)) << "made at Init";
	EXPECT_TRUE(Renderer->IsRegistered()) << "registered with the world once the game started";

	// The loop has been through both steps already, so neither may replace a renderer that is
	// still alive.
	Instance()->Init();
	Instance()->OnStart();
	EXPECT_EQ(Instance()->GlobalLineRenderer, Renderer) << "a live renderer is kept: no second one";

	// The instance is not told about this, so OnStart has to find out for itself whether the
	// renderer it holds is still usable.
	Renderer->DestroyComponent();
	Instance()->OnStart();
	UBFLineBatchComponent* Again = Instance()->GlobalLineRenderer;
	ASSERT_TRUE(IsValid(Again));
	EXPECT_NE(Again, Renderer) << "destroyed behind the instance's back: made again";
	EXPECT_TRUE(Again->IsRegistered());

	// Shutdown both destroys the component and clears the slot. The fixture's destructor still
	// calls Loop.Exit afterwards, so the instance must bear having been shut down before.
	Instance()->Shutdown();
	EXPECT_EQ(Instance()->GlobalLineRenderer, nullptr);
	EXPECT_TRUE(Again->IsBeingDestroyed());
}

TEST_F(GameInstance, StartUpSwitchesPhysicsBodiesOff)
{
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("p.chaos.AllowCreatePhysxBodies");
	ASSERT_NE(Variable, nullptr);
	EXPECT_EQ(Variable->GetString(), "0");
	// The mask leaves only the part of the flags that says who set the value last; the other flags
	// do not matter here.
	EXPECT_EQ(Variable->GetFlags() & ECVF_SetByMask, ECVF_SetByCode);
}

TEST_F(GameInstance, BlueprintsAreToldThisIsNoTestingBuild)
{
	const UFunction* Function = UBFGameInstance::StaticClass()->FindFunctionByName("IsTestingBuild");
	ASSERT_NE(Function, nullptr);
	// The function is protected, so the test reaches it through reflection, the way a Blueprint
	// call does.
	EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_Static | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Protected));
	FFunctionParameters Parameters(Function);
	// The return slot starts as true, so reading false afterwards proves that the function ran and
	// wrote it; a slot that starts as false would pass without any call.
	Parameters.GetReturnValue<bool>() = true;
	Instance()->ProcessEvent(const_cast<UFunction*>(Function), Parameters.GetData());
	EXPECT_FALSE(Parameters.GetReturnValue<bool>());
}

TEST_F(GameInstance, TheConfigurationSlotsAreDeclaredInOrder)
{
	// Both names and order are compared, so a slot added to or moved in the class has to be added
	// or moved here at the same position.
	const char* const Expected[] = {"TuneableDataAsset", "BuildingDataActorClass", "LevelDataActorClass",
		"SiteDataActorClass", "BuildingPlacementDataActorClass", "SitePlacementDataActorClass", "CosmeticRoofActorClass",
		"PolyLineActorClass", "StructuralPolyLineActorClass", "DeckPartitionPolylineActorClass", "GuideDataActorClass",
		"MeasureOverlayActorClass", "CalculatedStructuralActorClass", "SpaceDataActorClass", "BoundaryDataActorClass",
		"DesignCanvasActorClass", "InferencePointActorClass", "SelectionPlaneClass", "RoofActorClass",
		"SnapIndicatorWidgetClass", "GenericOverlayWidgetClass", "FullScreenHTMLUIClass", "GlobalLineRenderer",
		"glTFMaterialMappingData"};
	const auto& Properties = UBFGameInstance::StaticClass()->GetOwnProperties();
	// Must stop the test on a mismatch, since the loop below uses the property index to read
	// Expected and could run past its end.
	ASSERT_EQ(Properties.size(), std::size(Expected));
	for (size_t Index = 0; Index < Properties.size(); ++Index)
	{
		EXPECT_EQ(Properties[Index]->GetName(), Expected[Index]) << Index;
		// Indices 0 to 21, up to FullScreenHTMLUIClass, can be edited; GlobalLineRenderer at 22
		// and glTFMaterialMappingData at 23 cannot.
		EXPECT_EQ(Properties[Index]->HasAnyPropertyFlags(CPF_Edit), Index < 22) << Expected[Index];
	}
	EXPECT_TRUE(UBFGameInstance::StaticClass()->FindPropertyByName("GlobalLineRenderer")->HasAnyPropertyFlags(CPF_Transient));
}

TEST_F(GameInstance, EachActorClassSlotAcceptsOnlyItsKindsActors)
{
	const struct
	{
		const char* Slot;
		UClass* Kind;
	} Slots[] = {
		{"BuildingDataActorClass", ABFBuildingDataActor::StaticClass()},
		{"LevelDataActorClass", ABFLevelDataActor::StaticClass()},
		{"BuildingPlacementDataActorClass", ABFBuildingPlacementDataActor::StaticClass()},
		{"SitePlacementDataActorClass", ABFSitePlacementDataActor::StaticClass()},
		{"CosmeticRoofActorClass", ABFCosmeticRoofActor::StaticClass()},
		{"StructuralPolyLineActorClass", ABFStructuralPolyLineActor::StaticClass()},
		{"DeckPartitionPolylineActorClass", ABFDeckPartitionPolylineActor::StaticClass()},
		{"InferencePointActorClass", ABFInferencePointActor::StaticClass()},
		{"RoofActorClass", ABFCosmeticRoofActor::StaticClass()},
	};
	for (const auto& Slot : Slots)
	{
		// The cast gives null both when no property has that name and when the property is not a
		// class slot, so the assertion below covers both.
		const auto* Property = CastField<FClassProperty>(UBFGameInstance::StaticClass()->FindPropertyByName(Slot.Slot));
		ASSERT_NE(Property, nullptr) << Slot.Slot;
		EXPECT_EQ(Property->MetaClass, Slot.Kind) << Slot.Slot;
	}
	// An actor of another kind in a typed slot reads as none.
	Instance()->LevelDataActorClass = ABFCosmeticRoofActor::StaticClass();
	// The assignment itself goes through; the mismatch shows on reading, where Get yields null
	// instead of the wrong class.
	EXPECT_EQ(Instance()->LevelDataActorClass.Get(), nullptr);
	// Leaves the slot with a class of its own kind before the loop exits.
	Instance()->LevelDataActorClass = ABFLevelDataActor::StaticClass();
}
}
