/*
 * Pins the values a new tuneables asset starts with and the lookups built on them: layers by actor
 * class, camera transforms by mode, and material variations by path. Most tests only construct an
 * object and read it. The material mapping needs an order of calls: its tables are set first, then
 * the owning asset is post-loaded, and only after that do lookups find anything. The last test
 * checks class flags through reflection.
 */
#include "Platform/Core/Math/Quat.h"
#include "Platform/Object/Json/JsonObjectConverter.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "Source/Brackenfold/Data/BFFacadeMeshConfigurationAsset.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Frameworks/Style/BFCommonRenderGlobals.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	TEST(Tuneables, ActorClassesDrawOnTheirLayers)
	{
		const UBFTuneables* Tuneables = NewObject<UBFTuneables>();
		const TMap<TSubclassOf<ABFBaseDataVizActor>, FBFLayerSet>& Layers = Tuneables->ActorToVisibilityLayer;
		// One class with two layers and ten with one make up the eleven, so no class is left with
		// an empty set.
		ASSERT_EQ(Layers.Num(), 11);
		const FBFLayerSet* PolyLine = Layers.Find(ABFPolyLineActor::StaticClass());
		ASSERT_NE(PolyLine, nullptr);
		// Vectors compare element by element, so the order of the two layers is part of the check.
		EXPECT_EQ(PolyLine->Layers,
			(std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Program, EBFVisibilityLayerName::StructuralSkeleton}));
		int32 SingleLayerClasses = 0;
		for (const auto& [ActorClass, Set] : Layers)
		{
			SingleLayerClasses += Set.Layers.size() == 1 ? 1 : 0;
		}
		EXPECT_EQ(SingleLayerClasses, 10);
		EXPECT_EQ(
			Layers.Find(ABFSpaceDataActor::StaticClass())->Layers, std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Program});
	}

	TEST(Tuneables, ANewAssetStartsWithTheDefaults)
	{
		const UBFTuneables* Tuneables = NewObject<UBFTuneables>();
		EXPECT_FLOAT_EQ(Tuneables->SelectionParams.SnappingDistance, 10.0f);
		EXPECT_FLOAT_EQ(Tuneables->SpineDefaults.BuildingHalfWidth, 914.4f);
		EXPECT_FLOAT_EQ(Tuneables->MouseDragThreshold, 3.0f);
		EXPECT_EQ(Tuneables->DefaultFacadeMeshConfigurationIndex, 0);
		EXPECT_TRUE(Tuneables->FacadeMeshConfigurations.empty()) << "the default index names no configuration yet";
		EXPECT_FLOAT_EQ(Tuneables->GridSnapSettings.GridLineSpacing, 304.8f);
		EXPECT_EQ(Tuneables->GridSnapSettings.GridExtent, 50);
		EXPECT_EQ(Tuneables->MaxTransientInferencePoints, 2);
		EXPECT_FLOAT_EQ(Tuneables->PlanViewLinePatternScale, 0.61f);
		EXPECT_EQ(Tuneables->RangeFromGeometricCenter, FVector2D(1000.0, 5000.0));
		EXPECT_FLOAT_EQ(Tuneables->DefaultCameraSettings.CameraSettings.FOV, 90.0f);
		// The default views show the default site: the plan from high above its centre, the
		// perspective from outside its south-west corner, above it and looking down at its centre.
		const FBFProjectCameraViews& Views = Tuneables->DefaultCameraSettings;
		// Half the side of the default site, about 3180.75, is used for both X and Y, since the
		// site has one corner at the origin.
		const double Centre = 6361.4912109375 / 2.0;
		EXPECT_FLOAT_EQ(Views.CameraSettings.OrthoWidth, 12000.0f);
		EXPECT_TRUE(Views.PlanCameraTransform.GetTranslation().Equals(FVector(Centre, Centre, 10000.0), 1e-6));
		// Comparing the forward vector instead of the whole rotation leaves the roll about the
		// viewing axis open.
		EXPECT_TRUE(Views.PlanCameraTransform.GetRotation().GetForwardVector().Equals(FVector(0.0, 0.0, -1.0), 1e-4)) << "looking down";
		const FVector Eye = Views.PerspectiveCameraTransform.GetTranslation();
		// The expected direction is worked out from the eye's own position, so the eye may move
		// without breaking this check as long as it still aims at the centre. The three sign
		// checks below then keep it outside the corner and above the ground.
		const FVector ToCentre = (FVector(Centre, Centre, 0.0) - Eye).GetSafeNormal();
		EXPECT_TRUE(Views.PerspectiveCameraTransform.GetRotation().GetForwardVector().Equals(ToCentre, 1e-6))
			<< "looking at the site's centre";
		EXPECT_LT(Eye.X, 0.0);
		EXPECT_LT(Eye.Y, 0.0);
		EXPECT_GT(Eye.Z, 0.0);
		EXPECT_EQ(Tuneables->glTFMaterialMapping, nullptr);
		EXPECT_EQ(Tuneables->SiteImageMesh, nullptr);

		// Writing both themes out as JSON compares them in one step, nested values included,
		// without naming each field. A reflected field added to the theme later is covered as
		// well.
		std::string Light;
		std::string Dark;
		ASSERT_TRUE(FJsonObjectConverter::UStructToJsonObjectString(FBFTheme::StaticStruct(), &Tuneables->GetLightMode(), Light));
		ASSERT_TRUE(FJsonObjectConverter::UStructToJsonObjectString(FBFTheme::StaticStruct(), &Tuneables->GetDarkMode(), Dark));
		EXPECT_EQ(Light, Dark) << "the two themes start identical";
		// Max only marks the end of the display modes, so it must not have a profile of its own.
		EXPECT_FALSE(Tuneables->GetDarkMode().DisplayModeProfiles.Contains(EBFModelDisplayMode::Max));
		EXPECT_EQ(Tuneables->GetDarkMode().ColorBySelectionState.Num(), 0);
		EXPECT_EQ(Tuneables->GetDarkMode().SpaceMeshSelectionByDisplayMode.Num(), 0);
	}

	TEST(Tuneables, EachCameraModeAnswersItsTransformAndAnyOtherValueTheIdentity)
	{
		// Each transform moves along another axis by another length, so an answer taken from the
		// wrong mode cannot pass by chance.
		FBFProjectCameraViews Views;
		Views.PerspectiveCameraTransform = FTransform(FVector(1.0, 0.0, 0.0));
		Views.PlanCameraTransform = FTransform(FVector(0.0, 2.0, 0.0));
		Views.ParallelCameraTransform = FTransform(FVector(0.0, 0.0, 3.0));
		const struct
		{
			// A raw number lets the table hold 3 and 255, which no camera mode has; they must fall
			// back to the identity.
			uint8 Mode;
			FVector Translation;
		} Cases[] = {
			{0, FVector(1.0, 0.0, 0.0)},
			{1, FVector(0.0, 2.0, 0.0)},
			{2, FVector(0.0, 0.0, 3.0)},
			{3, FVector::ZeroVector},
			{255, FVector::ZeroVector},
		};
		for (const auto& Case : Cases)
		{
			const FTransform Transform = Views.GetCameraTransform(static_cast<EBFCameraMode>(Case.Mode));
			// Streaming a uint8 would print a character, so the mode is widened to show up as a
			// number.
			EXPECT_EQ(Transform.GetTranslation(), Case.Translation) << "mode " << int32(Case.Mode);
			EXPECT_TRUE(Transform.GetRotation().Equals(FQuat::Identity)) << "mode " << int32(Case.Mode);
		}
	}

	// Builds one table from material names to asset paths. The same name in the tables of two
	// permutations is what ties their materials together as variations of each other.
	UglTFRuntimeUberMaterialMap* MakeMaterialMap(std::initializer_list<std::pair<const char*, const char*>> Entries)
	{
		UglTFRuntimeUberMaterialMap* Map = NewObject<UglTFRuntimeUberMaterialMap>();
		for (const auto& [UberName, Path] : Entries)
		{
			Map->UberMaterials.Add(FName(UberName), FSoftObjectPath(std::string(Path)));
		}
		return Map;
	}

	TEST(Tuneables, TheMaterialMappingIsRebuiltOnLoadAndAnswersTheFirstPermutationInMapOrder)
	{
		UBFTuneables* Tuneables = NewObject<UBFTuneables>();
		UBFglTFMaterialMappingData* Mapping = NewObject<UBFglTFMaterialMappingData>(Tuneables);
		Tuneables->glTFMaterialMapping = Mapping;
		EXPECT_TRUE(Mapping->GetVariationMaps().IsEmpty());
		// The tables give two rows. "Opaque" has M_Opaque as standard and M_Glass as translucent;
		// "Masked" has M_Masked as standard and M_Opaque as translucent. M_Opaque therefore stands
		// in both rows, and the lookup has to choose one.
		Mapping->SetMaterialMapAsset(
			EBFUberMaterialPermutationType::Standard, MakeMaterialMap({{"Opaque", "/Game/M_Opaque"}, {"Masked", "/Game/M_Masked"}}));
		// The translucent table also lists the standard opaque material, under the masked variation.
		Mapping->SetMaterialMapAsset(
			EBFUberMaterialPermutationType::Translucent, MakeMaterialMap({{"Opaque", "/Game/M_Glass"}, {"Masked", "/Game/M_Opaque"}}));
		// Setting a table does not index it; the index is made by the load step below.
		EXPECT_EQ(Mapping->FindVariations(FSoftObjectPath(std::string("/Game/M_Opaque"))), nullptr) << "nothing before the load";

		// Post-loading the tuneables also rebuilds the mapping they refer to, so the test never
		// calls the mapping for it.
		Tuneables->ConditionalPostLoad();
		// Two material names give two variations; the count of two on the next line is that of the
		// permutation types with a table.
		ASSERT_EQ(Mapping->GetAllVariations().size(), 2u);
		EXPECT_EQ(Mapping->GetVariationMaps().Num(), 2) << "only the set tables are indexed";
		const FBFglTFUberMaterialVariations* Opaque = Mapping->FindVariations(FSoftObjectPath(std::string("/Game/M_Opaque")));
		ASSERT_NE(Opaque, nullptr);
		// The "Masked" row would answer M_Opaque here, so M_Glass proves that the "Opaque" row was
		// found.
		EXPECT_EQ(
			*Opaque->MaterialVariations.Find(EBFUberMaterialPermutationType::Translucent), FSoftObjectPath(std::string("/Game/M_Glass")))
			<< "the standard table comes first in the index";
		const FBFglTFUberMaterialVariations* Glass = Mapping->FindVariations(FSoftObjectPath(std::string("/Game/M_Glass")));
		// Both paths lead to the very same entry, not to two equal copies.
		EXPECT_EQ(Glass, Opaque);
		EXPECT_EQ(Mapping->FindVariations(FSoftObjectPath(std::string("/Game/M_Unknown"))), nullptr);
		// The cast selects the overload that takes a material, which must accept null and find
		// nothing.
		EXPECT_EQ(Mapping->FindVariations(static_cast<const UMaterialInterface*>(nullptr)), nullptr);
	}
}

namespace
{
	TEST(Tuneables, TheObjectsTheAssetListsAreMadeInsideItAndTheAssetBaseIsAbstract)
	{
		const struct
		{
			UClass* Class;
			EClassFlags Flag;
		} Cases[] = {
			{UBFFacadeMeshConfiguration::StaticClass(), CLASS_EditInlineNew},
			{UBFglTFMaterialMappingData::StaticClass(), CLASS_EditInlineNew},
			{UBFFacadeMeshConfigurationAsset::StaticClass(), CLASS_Abstract},
		};
		for (const auto& Case : Cases)
		{
			EXPECT_TRUE(Case.Class->HasAnyClassFlags(Case.Flag)) << Case.Class->GetName();
		}
		// The configuration itself has to stay concrete, because other code creates it with
		// NewObject.
		EXPECT_FALSE(UBFFacadeMeshConfiguration::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
		EXPECT_FALSE(NewObject<UBFCommonRenderGlobals>()->bUseIsolationFocus);
	}
}
