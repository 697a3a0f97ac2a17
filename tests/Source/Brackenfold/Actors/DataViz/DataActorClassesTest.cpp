// The data actor classes as declared: names, bases, subobjects, ticks and start values.
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Object/Properties/Property.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFAssetStructuralActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingPlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedDeckActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckPartitionPolylineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFGridActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFGuideActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFInferencePointActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSitePlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFTopLevelDesignOptionDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/Interfaces/BFHasUnderlayImage.h"
#include "tests/Support/ModelTestFixture.h"

#include <string>
#include <vector>

namespace
{
	// One row of expectations that both table-driven tests read. Rows are filled by position, and
	// the members from bUnderlayImage on have defaults, so most rows stop after bCanTick.
	struct FClassCase
	{
		UClass* Class;
		const char* Name;
		// Compared with GetSuperClass, so this must be the direct parent and not a more distant
		// ancestor: BFSpaceDataActor names ABFLineBasedDataVizActor, although ABFBaseDataVizActor
		// is further up its chain.
		UClass* Base;
		// The subobjects made at construction, in order; the first is the root unless Root names another.
		std::vector<std::string> Subobjects;
		// Whether the class may tick at all. It is separate from bStartWithTickEnabled, which is
		// expected to be true for every row, including those that cannot tick.
		bool bCanTick;
		bool bUnderlayImage = false;
		// Needed when the root is not the first subobject made. BFAssetStructuralActor is such a
		// case: it lists RootSceneComponent first, but its root is MeshComponent, the third.
		const char* Root = nullptr;
	};

	// The table is built anew on each call, so the StaticClass calls run inside a test and not
	// during static initialisation. A new actor class is covered by both loops once it has a row
	// here.
	std::vector<FClassCase> ClassCases()
	{
		// Shared by the rows whose class adds no subobject to the pair. A change to this pair's
		// names or order has to be made here and in the BFAssetStructuralActor row, which spells
		// the pair out.
		const std::vector<std::string> Viz = {"RootSceneComponent", "DynamicMeshComponent"};
		// The trailing bools are easy to misread: the first is bCanTick and the second
		// bUnderlayImage. The level row's true, true means ticking with an underlay image; the
		// asset row's true, false, "MeshComponent" means ticking, no underlay image and a named
		// root.
		return {
			{ABFBuildingDataActor::StaticClass(), "BFBuildingDataActor", ABFBaseFocusableDataActor::StaticClass(), {"BuildingSceneRoot"}, false},
			{ABFLevelDataActor::StaticClass(), "BFLevelDataActor", ABFBaseFocusableDataActor::StaticClass(), {"RootComp"}, true, true},
			{ABFTopLevelDesignOptionDataActor::StaticClass(), "BFTopLevelDesignOptionDataActor", ABFBaseFocusableDataActor::StaticClass(), {"BuildingSceneRoot"}, false},
			{ABFBaseFocusableDataActor::StaticClass(), "BFBaseFocusableDataActor", ABFBaseDataActor::StaticClass(), {}, false},
			{ABFDesignCanvasActor::StaticClass(), "BFDesignCanvasActor", ABFBaseDataActor::StaticClass(), {"SceneComponentRoot"}, true},
			{ABFGridActor::StaticClass(), "BFGridActor", ABFBaseDataActor::StaticClass(), {"RootSceneComponent"}, true},
			{ABFInferencePointActor::StaticClass(), "BFInferencePointActor", ABFBaseDataActor::StaticClass(), {"InferencePointRoot"}, true},
			{ABFBuildingPlacementDataActor::StaticClass(), "BFBuildingPlacementDataActor", AActor::StaticClass(), {"BuildingPlacementRoot"}, true},
			{ABFSitePlacementDataActor::StaticClass(), "BFSitePlacementDataActor", AActor::StaticClass(), {"SitePlacementRoot"}, false},
			{ABFAssetStructuralActor::StaticClass(), "BFAssetStructuralActor", ABFBaseDataVizActor::StaticClass(), {"RootSceneComponent", "DynamicMeshComponent", "MeshComponent"}, true, false, "MeshComponent"},
			{ABFFocusableDataVizActor::StaticClass(), "BFFocusableDataVizActor", ABFBaseDataVizActor::StaticClass(), Viz, true},
			{ABFLineBasedDataVizActor::StaticClass(), "BFLineBasedDataVizActor", ABFFocusableDataVizActor::StaticClass(), Viz, true},
			{ABFBoundaryDataActor::StaticClass(), "BFBoundaryDataActor", ABFLineBasedDataVizActor::StaticClass(), Viz, true},
			{ABFCalculatedDeckActor::StaticClass(), "BFCalculatedDeckActor", ABFLineBasedDataVizActor::StaticClass(), Viz, true},
			{ABFDeckRegionDataActor::StaticClass(), "BFDeckRegionDataActor", ABFLineBasedDataVizActor::StaticClass(), Viz, true},
			{ABFSpaceDataActor::StaticClass(), "BFSpaceDataActor", ABFLineBasedDataVizActor::StaticClass(), Viz, true},
			{ABFPolyLineActor::StaticClass(), "BFPolyLineActor", ABFFocusableDataVizActor::StaticClass(), Viz, true},
			{ABFDeckPartitionPolylineActor::StaticClass(), "BFDeckPartitionPolylineActor", ABFPolyLineActor::StaticClass(), Viz, true},
			{ABFStructuralPolyLineActor::StaticClass(), "BFStructuralPolyLineActor", ABFPolyLineActor::StaticClass(), Viz, true},
			{ABFCalculatedStructuralPlanActor::StaticClass(), "BFCalculatedStructuralPlanActor", ABFFocusableDataVizActor::StaticClass(), Viz, true},
			{ABFCosmeticRoofActor::StaticClass(), "BFCosmeticRoofActor", ABFFocusableDataVizActor::StaticClass(), Viz, true},
			{ABFGuideActor::StaticClass(), "BFGuideActor", ABFBaseDataVizActor::StaticClass(), Viz, true},
			{ABFMeasureOverlayActor::StaticClass(), "BFMeasureOverlayActor", ABFBaseDataVizActor::StaticClass(), Viz, true},
			{ABFReferenceUnderlayImageActor::StaticClass(), "BFReferenceUnderlayImageActor", ABFBaseDataVizActor::StaticClass(), Viz, true},
			{ABFSiteDataActor::StaticClass(), "BFSiteDataActor", ABFBaseDataVizActor::StaticClass(), Viz, true, true},
		};
	}

	// Keeps the order of GetComponents, and the caller compares whole vectors, so a subobject that
	// is extra, missing, renamed or made in another order fails the row.
	std::vector<std::string> SubobjectNames(const AActor* Actor)
	{
		std::vector<std::string> Names;
		for (UActorComponent* Component : Actor->GetComponents())
		{
			Names.push_back(Component->GetName());
		}
		return Names;
	}

	class DataActorClassesTest : public FBFModelTestFixture
	{
	protected:
		// FinishSpawning is not called on these actors, so the tests see them as construction left
		// them, with no data assigned.
		AActor* SpawnDeferred(UClass* Class) { return World()->SpawnActorDeferred<AActor>(Class, FTransform()); }
	};

	// Reads each class through its default object, so nothing has to be spawned and
	// ABFBaseFocusableDataActor, which has no components, can be checked like the others.
	TEST_F(DataActorClassesTest, EachClassHasItsNameBaseSubobjectsAndTick)
	{
		for (const FClassCase& Case : ClassCases())
		{
			// Adds the class name to a failure message, which would otherwise point at the same
			// line for every row.
			SCOPED_TRACE(Case.Name);
			// The reflected name has no leading A: ABFGridActor is expected to report BFGridActor.
			EXPECT_EQ(Case.Class->GetName(), Case.Name);
			EXPECT_EQ(Case.Class->GetSuperClass(), Case.Base);
			EXPECT_EQ(Case.Class->ImplementsInterface(UBFHasUnderlayImage::StaticClass()), Case.bUnderlayImage);
			const AActor* Defaults = Cast<AActor>(Case.Class->GetDefaultObject());
			// An ASSERT returns from the whole test, so the rows after a failing one go unchecked;
			// the EXPECT lines let the loop carry on.
			ASSERT_NE(Defaults, nullptr);
			EXPECT_EQ(SubobjectNames(Defaults), Case.Subobjects);
			// The row with no subobjects has no root to name, and calling front on its empty list
			// would be undefined.
			if (!Case.Subobjects.empty())
			{
				ASSERT_NE(Defaults->GetRootComponent(), nullptr);
				// BFGridActor has no Root, so RootSceneComponent, its first subobject, is
				// expected; BFAssetStructuralActor sets Root, so MeshComponent is expected.
				EXPECT_EQ(Defaults->GetRootComponent()->GetName(), Case.Root != nullptr ? Case.Root : Case.Subobjects.front());
			}
			EXPECT_EQ(Defaults->PrimaryActorTick.bCanEverTick, Case.bCanTick);
			EXPECT_TRUE(Defaults->PrimaryActorTick.bStartWithTickEnabled);
		}
	}

	// The two abstract classes have no row of their own and appear in the table only as a Base.
	// ABFBaseFocusableDataActor is a base as well, yet it has a row and must spawn.
	TEST_F(DataActorClassesTest, EveryClassButTheTwoAbstractBasesSpawns)
	{
		for (const FClassCase& Case : ClassCases())
		{
			SCOPED_TRACE(Case.Name);
			AActor* Actor = SpawnDeferred(Case.Class);
			ASSERT_NE(Actor, nullptr);
			// An exact match: an actor of a parent or derived class would not do.
			EXPECT_EQ(Actor->GetClass(), Case.Class);
		}
		// For an abstract class, refusal is the right result: the spawn returns null and makes no
		// actor.
		EXPECT_EQ(SpawnDeferred(ABFBaseDataActor::StaticClass()), nullptr);
		EXPECT_EQ(SpawnDeferred(ABFBaseDataVizActor::StaticClass()), nullptr);
	}

	// Component names need to be unique only within their owning actor. Both actors live in one
	// world here, so a root looked up by name across actors would show up as a shared component.
	TEST_F(DataActorClassesTest, TwoActorsNamingTheirRootsAlikeDoNotClash)
	{
		const AActor* Building = SpawnDeferred(ABFBuildingDataActor::StaticClass());
		const AActor* Option = SpawnDeferred(ABFTopLevelDesignOptionDataActor::StaticClass());
		// Compares the pointers: two separate components, whose equal names are checked next.
		ASSERT_NE(Building->GetRootComponent(), Option->GetRootComponent());
		EXPECT_EQ(Building->GetRootComponent()->GetName(), "BuildingSceneRoot");
		EXPECT_EQ(Option->GetRootComponent()->GetName(), "BuildingSceneRoot");
	}

	// Most values are read straight from the class default objects; those of the asset actor go
	// through reflection by property name.
	TEST_F(DataActorClassesTest, MembersStartWithTheirDeclaredValues)
	{
		const auto* Canvas = GetDefault<ABFDesignCanvasActor>();
		EXPECT_EQ(Canvas->PlaneXYScale, 100.0f);
		EXPECT_EQ(Canvas->PlaneThickness, 10.0f);
		EXPECT_TRUE(GetDefault<ABFInferencePointActor>()->bForeground);
		EXPECT_FALSE(GetDefault<ABFSpaceDataActor>()->bShowDebugLines);
		EXPECT_EQ(GetDefault<ABFReferenceUnderlayImageActor>()->VisibilityLayerName, EBFVisibilityLayerName::Undefined);
		EXPECT_EQ(GetDefault<ABFReferenceUnderlayImageActor>()->SitePlaneMesh, nullptr) << "made in the actor's own set-up";
		const auto* Measure = GetDefault<ABFMeasureOverlayActor>();
		// Neither component is listed among this class's subobjects in the table either, so code
		// that reads them has to expect null on a fresh actor.
		EXPECT_EQ(Measure->EndPointRenderComponent, nullptr);
		EXPECT_EQ(Measure->ArcRenderComponent, nullptr);
		const auto* Line = GetDefault<ABFLineBasedDataVizActor>();
		EXPECT_EQ(Line->LineSides, BFSegmentSides::Centre);
		EXPECT_EQ(Line->LineThickness, 0.0f);

		UClass* Asset = ABFAssetStructuralActor::StaticClass();
		// The lookup is by text, so renaming the property compiles but yields null here. The
		// ASSERT lines stop the test before either result is dereferenced.
		const FProperty* Layer = Asset->FindPropertyByName(FName("VisibilityLayer"));
		const FProperty* Guid = Asset->FindPropertyByName(FName("AssetGuidToStream"));
		ASSERT_NE(Layer, nullptr);
		ASSERT_NE(Guid, nullptr);
		const UObject* AssetDefaults = Asset->GetDefaultObject();
		// ContainerPtrToValuePtr returns the member's address inside the object passed in. Its
		// template argument has to match the property's declared type, or the bytes are read as
		// something else.
		EXPECT_EQ(*Layer->ContainerPtrToValuePtr<EBFVisibilityLayerName>(AssetDefaults), EBFVisibilityLayerName::StructuralConnection);
		EXPECT_FALSE(Guid->ContainerPtrToValuePtr<FGuid>(AssetDefaults)->IsValid());
		// The cast gives null unless the root is a static mesh component, so this also ties the
		// root named in the table to its type.
		const auto* Mesh = Cast<UStaticMeshComponent>(Cast<AActor>(AssetDefaults)->GetRootComponent());
		ASSERT_NE(Mesh, nullptr);
		EXPECT_EQ(Mesh->GetCollisionProfileName(), FName("NoCollision"));
		EXPECT_FALSE(Mesh->GetGenerateOverlapEvents());
		// This flag is independent of the profile above: it is expected to be true while the
		// profile is NoCollision.
		EXPECT_TRUE(Mesh->bUseDefaultCollision);
		// Checks only that the function can be found by name through reflection; it is not called.
		EXPECT_NE(Asset->FindFunctionByName(FName("StreamAsset")), nullptr);
	}
}
