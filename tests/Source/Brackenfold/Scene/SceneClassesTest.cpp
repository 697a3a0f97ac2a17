/*
 * Checks how the scene classes look straight after construction: their reflected names and bases,
 * the subobjects their constructors make, and the default values of their fields. Objects come
 * from NewObject alone, with no engine loop or play session, so a value seen here is what the
 * constructor left behind. Two helpers turn reflection data into lists of names, which the tests
 * compare as ordered lists, so a reordering fails just as a missing entry does. ASSERT is used
 * where later lines dereference a pointer or loop over a result, EXPECT elsewhere, so one run
 * reports as many differences as it can.
 */
#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/Components/BoxComponent.h"
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/FieldIterator.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"
#include "Source/Brackenfold/Actors/BFSelectionPlane.h"
#include "Source/Brackenfold/BrackenfoldGameModeBase.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFEndPointComponent.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineArcRenderComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Components/BFStreamedMeshGroupComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/FSMStates/FSM.h"
#include "Source/Brackenfold/Tools/BFAbstractMouseFilter.h"
#include "Source/Brackenfold/UI/BFSnapIndicatorWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Collects the names in the order the object table hands them out, and the tests compare that
// order too. The final false keeps the walk to objects whose outer is Outer itself, so a
// component's own subobjects do not show up in its owner's list.
std::vector<std::string> DirectInnerNames(const UObject* Outer)
{
	std::vector<std::string> Names;
	ForEachObjectWithOuter(Outer, [&Names](UObject* Inner) { Names.push_back(Inner->GetName()); }, false);
	return Names;
}

// ExcludeSuper ends the walk at the class's own properties, so a change in a base class cannot
// disturb the lists compared below. Only reflected properties are seen; a plain C++ member does
// not appear.
std::vector<std::string> OwnPropertyNames(const UClass* Class)
{
	std::vector<std::string> Names;
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.push_back(It->GetName());
	}
	return Names;
}
}

TEST(SceneClasses, NamesAndBasesAreTheModulesOwn)
{
	// One class with the reflected name and the direct base expected of it. The name goes without
	// the A or U prefix of the C++ type, so ABFCameraPawn is registered as "BFCameraPawn".
	struct FRow
	{
		UClass* Class;
		const char* Name;
		UClass* Base;
	};
	// Base is the immediate super class, not just some ancestor. BFStreamedMeshGroupComponent
	// shows the difference: its row names BFStreamedInstancedStaticMeshComponent, although the row
	// before ties that class in turn to the instanced mesh component.
	const std::vector<FRow> Rows = {
		{ABFPlayerControllerV2::StaticClass(), "BFPlayerControllerV2", APlayerController::StaticClass()},
		{ABFCameraPawn::StaticClass(), "BFCameraPawn", APawn::StaticClass()},
		{ABrackenfoldGameModeBase::StaticClass(), "BrackenfoldGameModeBase", AGameModeBase::StaticClass()},
		{ABFRenderSettingsActor::StaticClass(), "BFRenderSettingsActor", ABFBaseDataActor::StaticClass()},
		{ABFRepresentationManagerActor::StaticClass(), "BFRepresentationManagerActor", ABFBaseDataActor::StaticClass()},
		{ABFSelectionPlane::StaticClass(), "BFSelectionPlane", AActor::StaticClass()},
		{UBFCameraControlComponent::StaticClass(), "BFCameraControlComponent", UActorComponent::StaticClass()},
		{UQXFSMComponent::StaticClass(), "QXFSMComponent", UActorComponent::StaticClass()},
		{UBFToolsManagerComponent::StaticClass(), "BFToolsManagerComponent", UActorComponent::StaticClass()},
		{UBFLineBatchComponent::StaticClass(), "BFLineBatchComponent", USceneComponent::StaticClass()},
		{UBFPolyLineRenderComponent::StaticClass(), "BFPolyLineRenderComponent", USceneComponent::StaticClass()},
		{UBFPolyLineArcRenderComponent::StaticClass(), "BFPolyLineArcRenderComponent", USceneComponent::StaticClass()},
		{UBFEndPointComponent::StaticClass(), "BFEndPointComponent", USceneComponent::StaticClass()},
		{UBFStreamedInstancedStaticMeshComponent::StaticClass(), "BFStreamedInstancedStaticMeshComponent",
			UInstancedStaticMeshComponent::StaticClass()},
		{UBFStreamedMeshGroupComponent::StaticClass(), "BFStreamedMeshGroupComponent", UBFStreamedInstancedStaticMeshComponent::StaticClass()},
		{UBFSnapIndicatorWidget::StaticClass(), "BFSnapIndicatorWidget", UUserWidget::StaticClass()},
		{UBFAbstractMouseFilter::StaticClass(), "BFAbstractMouseFilter", UObject::StaticClass()},
	};
	for (const FRow& Row : Rows)
	{
		EXPECT_EQ(Row.Class->GetName(), Row.Name);
		EXPECT_EQ(Row.Class->GetSuperClass(), Row.Base) << Row.Name;
	}
	// The abstract flag belongs to the class that declares it and does not pass down:
	// ABFRenderSettingsActor derives from the abstract ABFBaseDataActor and still has to be free
	// of the flag, or it could not be instantiated.
	EXPECT_TRUE(ABFBaseDataActor::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(UBFAbstractMouseFilter::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(ABFRenderSettingsActor::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
}

TEST(SceneClasses, PlayerControllerMakesItsSixSubobjectsInItsOwnOrder)
{
	const ABFPlayerControllerV2* Controller = NewObject<ABFPlayerControllerV2>();
	// These are object names, which need not equal the names of the members that hold them: the
	// subobject "ToolsManagerComp" sits in the property ToolsManager, and "DataOwnerObject" in
	// ProjectDataOwner. Renaming one leaves the other alone, so both lists are checked.
	EXPECT_EQ(DirectInnerNames(Controller), (std::vector<std::string>{"DataOwnerObject", "ToolsManagerComp", "FSMComponent",
												"SentryManagerComponent", "MeshAssetCache", "ImageAssetCache"}));
	// Declaration order, which differs from the subobject order above: FSMComponent comes first
	// here and third there. The three switches follow the six object references.
	EXPECT_EQ(OwnPropertyNames(ABFPlayerControllerV2::StaticClass()),
		(std::vector<std::string>{"FSMComponent", "ProjectDataOwner", "ToolsManager", "MeshAssetCache", "ImageAssetCache", "SentryManager",
			"bPerformMouseTraces", "bIsInSuspense", "bDebugShowSelectionRadiusInWorld"}));
	EXPECT_FALSE(Controller->bPerformMouseTraces);
	EXPECT_FALSE(Controller->bIsInSuspense);
	EXPECT_FALSE(Controller->bDebugShowSelectionRadiusInWorld);
	EXPECT_TRUE(Controller->PrimaryActorTick.bCanEverTick);
	EXPECT_EQ(Controller->PrimaryActorTick.TickGroup, TG_PrePhysics);
	EXPECT_FALSE(Controller->PrimaryActorTick.bTickEvenWhenPaused);
	EXPECT_NE(Controller->FSMComponent->GetOuter(), nullptr);
}

TEST(SceneClasses, ToolsManagerAndStateMachineComponentStartAsDeclared)
{
	const UBFToolsManagerComponent* ToolsManager = NewObject<UBFToolsManagerComponent>();
	EXPECT_EQ(DirectInnerNames(ToolsManager), (std::vector<std::string>{"SelectionDataObject", "FocusManager"}));
	EXPECT_TRUE(ToolsManager->PrimaryComponentTick.bCanEverTick);
	// Able to tick but not ticking at first: something has to enable the tick before the component
	// gets updates.
	EXPECT_FALSE(ToolsManager->PrimaryComponentTick.bStartWithTickEnabled);
	EXPECT_EQ(ToolsManager->ActiveTool, nullptr);
	// The component was made outside a running world, so play has not begun for it and no
	// indicator widget exists yet.
	EXPECT_EQ(ToolsManager->GetSnapIndicatorWidget(), nullptr);
	EXPECT_TRUE(ToolsManager->bExcludeRelatedToSelection);
	EXPECT_TRUE(ToolsManager->bIgnoreOutOfFocusSnaps);
	EXPECT_TRUE(ToolsManager->bSnappingEnabled);
	EXPECT_FLOAT_EQ(ToolsManager->SnappingDistance, 2.54f);

	const UQXFSMComponent* FSMComponent = NewObject<UQXFSMComponent>();
	EXPECT_TRUE(FSMComponent->PrimaryComponentTick.bCanEverTick);
	EXPECT_TRUE(FSMComponent->PrimaryComponentTick.bStartWithTickEnabled);
	// Unlike the player controller, whose tick stops with the game, the state machine keeps
	// ticking while paused.
	EXPECT_TRUE(FSMComponent->PrimaryComponentTick.bTickEvenWhenPaused);
	EXPECT_TRUE(FSMComponent->bTickFSM);
	// bTickFSM is on although neither a machine nor a class to make one from is set, so the
	// ticking code has to cope with a null FSM.
	EXPECT_EQ(FSMComponent->FSM, nullptr);
	EXPECT_EQ(FSMComponent->FSMClass.Get(), nullptr);
}

TEST(SceneClasses, CameraPawnCarriesItsCameraAsRootAndTheControlComponent)
{
	const ABFCameraPawn* Pawn = NewObject<ABFCameraPawn>();
	EXPECT_EQ(DirectInnerNames(Pawn), (std::vector<std::string>{"CameraComponent", "CameraControlComponent"}));
	// The camera is itself the root, with no separate scene root above it, so moving the pawn
	// moves the camera directly. Get() unwraps the object pointer for the comparison.
	EXPECT_EQ(Pawn->GetRootComponent(), Pawn->CameraComponent.Get());
	EXPECT_TRUE(Pawn->PrimaryActorTick.bCanEverTick);
	EXPECT_FLOAT_EQ(Pawn->CameraComponent->FieldOfView, 90.0f);
	EXPECT_FLOAT_EQ(Pawn->CameraComponent->OrthoWidth, 512.0f);
	EXPECT_FLOAT_EQ(Pawn->ControlComponent->OrbitDegreesPerPixel, 0.2f);
	// The mode is compared as a number because the start value stands for no applied mode; the
	// empty ModeTransforms below fits that, as no mode has stored a transform yet.
	EXPECT_EQ(static_cast<int32>(Pawn->ControlComponent->GetCameraMode()), 3) << "no mode applied yet";
	EXPECT_TRUE(Pawn->ControlComponent->GetControlState().ModeTransforms.IsEmpty());
}

TEST(SceneClasses, ArcAttributesAreAllLow32BitsAndTheRenderComponentsStartDrawing)
{
	const UBFPolyLineArcRenderComponent* Arc = NewObject<UBFPolyLineArcRenderComponent>();
	// Widening to 64 bits makes the check cover the upper half too: a signed 32-bit -1 would widen
	// to sixteen F digits and fail, while 0xFFFFFFFF needs the low 32 bits set and the rest clear.
	EXPECT_EQ(static_cast<uint64>(Arc->DefaultLineRenderAttributes), 0xFFFFFFFFull);
	const UBFPolyLineRenderComponent* Lines = NewObject<UBFPolyLineRenderComponent>();
	EXPECT_EQ(Lines->DefaultPointRenderFlags, 4);
	EXPECT_TRUE(Lines->bDefaultDrawLines && Lines->bDefaultDrawPoints && Lines->bDefaultDrawEdges);
	// The negated "or" requires both flags to be off.
	EXPECT_FALSE(Lines->bEdgesAdaptiveThickness || Lines->bAxisBasedColor);
	EXPECT_FALSE(NewObject<UBFLineBatchComponent>()->PrimaryComponentTick.bCanEverTick);
	EXPECT_TRUE(NewObject<UBFEndPointComponent>()->PrimaryComponentTick.bCanEverTick);
	EXPECT_EQ(NewObject<UBFStreamedMeshGroupComponent>()->MeshAssetCache, nullptr);
}

TEST(SceneClasses, SelectionPlaneAndRenderSettingsActorBuildTheirComponents)
{
	const ABFSelectionPlane* Plane = NewObject<ABFSelectionPlane>();
	EXPECT_FALSE(Plane->PrimaryActorTick.bCanEverTick);
	// The lines below read through PlaneCollision, so a null has to end the test here.
	ASSERT_NE(Plane->PlaneCollision, nullptr);
	EXPECT_EQ(Plane->PlaneCollision->GetName(), "SelectionPlaneCollision");
	EXPECT_EQ(Plane->GetRootComponent(), Plane->PlaneCollision.Get());
	EXPECT_EQ(Plane->PlaneCollision->GetUnscaledBoxExtent(), FVector(100.0, 100.0, 10.0));
	EXPECT_FLOAT_EQ(Plane->PlaneXYScale, 100.0f);

	const ABFRenderSettingsActor* Settings = NewObject<ABFRenderSettingsActor>();
	EXPECT_EQ(DirectInnerNames(Settings), (std::vector<std::string>{"SceneRoot", "PointComponent", "ForegroundPointComponent", "MainPlane"}));
	EXPECT_EQ(Settings->PrimaryActorTick.TickGroup, TG_LastDemotable);
	EXPECT_EQ(NewObject<ABFRepresentationManagerActor>()->PrimaryActorTick.TickGroup, TG_LastDemotable);
	// GetComponents fills the vector with the components of the element type. Two are expected,
	// the point and foreground point components; MainPlane is a static mesh component without
	// instancing and so is left out.
	std::vector<UInstancedStaticMeshComponent*> Points;
	Settings->GetComponents(Points);
	// Without this stop an empty list would let the loop below pass without checking anything.
	ASSERT_EQ(Points.size(), 2u);
	for (const UInstancedStaticMeshComponent* Component : Points)
	{
		EXPECT_EQ(Component->GetNumCustomDataFloats(), 3);
		EXPECT_FALSE(Component->bAlwaysCreatePhysicsState);
		EXPECT_EQ(Component->GetAttachParent(), Settings->GetRootComponent());
	}
	const UStaticMeshComponent* MainPlane = nullptr;
	for (UActorComponent* Component : Settings->GetComponents())
	{
		// The plane is looked up by its subobject name. Cast gives null for another type, so the
		// assertion after the loop catches both a missing plane and one of the wrong class.
		if (Component->GetName() == "MainPlane")
		{
			MainPlane = Cast<UStaticMeshComponent>(Component);
		}
	}
	ASSERT_NE(MainPlane, nullptr);
	EXPECT_EQ(MainPlane->GetRelativeLocation(), FVector(0.0, 0.0, -40.0));
	// The scale is the same on the three axes. Exact comparison works because 999999 and -40 are
	// whole numbers that a double holds without rounding.
	EXPECT_EQ(MainPlane->GetRelativeScale3D(), FVector(999999.0, 999999.0, 999999.0));
	EXPECT_TRUE(MainPlane->bTreatAsBackgroundForOcclusion);
	EXPECT_FALSE(MainPlane->bUseAsOccluder);
	EXPECT_FALSE(MainPlane->bAlwaysCreatePhysicsState);
}
