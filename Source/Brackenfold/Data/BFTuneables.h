// UBFTuneables: the application's tuning values, one data asset read (never written) at run time:
// selection and snapping distances, drawing defaults, camera and cross-section motion, the grid,
// the site image, the visibility layers of each data-visualisation actor class, snap indicators,
// the glTF material mapping and the light and dark themes. A saved asset overrides these defaults
// member by member.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Engine/DataAsset.h"
#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Framework/Engine/MaterialParameterCollection.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Data/BFFacadeMeshConfiguration.h"
#include "Source/Brackenfold/Data/BFglTFMaterialMappingData.h"
#include "Source/Brackenfold/Data/Structures/BFGridSnapSettings.h"
#include "Source/Brackenfold/Data/Structures/BFLayerSet.h"
#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Structures/BFToolSettings.h"
#include "Source/Brackenfold/Enums/BFSnappablePointType.h"

#include <vector>

class UBFTuneables : public UDataAsset
{
	DECLARE_CLASS(UBFTuneables, UDataAsset)

public:
	UBFTuneables();

	// The instanced glTF mapping is loaded with the asset.
	void PostLoad() override;

	const FBFTheme& GetLightMode() const { return LightMode; }
	const FBFTheme& GetDarkMode() const { return DarkMode; }

	FBFSelectionDefaults SelectionParams;
	FBFSpineDefaults SpineDefaults;
	// How far (strictly) the point of a drag placement must move before it counts as a drag.
	float MouseDragThreshold = 3.0f;
	int32 DefaultFacadeMeshConfigurationIndex = 0;
	std::vector<TObjectPtr<UBFFacadeMeshConfiguration>> FacadeMeshConfigurations;
	FBFCrossSectionSettings CrossSectionSettings;
	FBFDemoCameraSettings DemoCameraSettings;
	FVector GridLineLocationOffset = FVector::ZeroVector;
	FBFGridSnapSettings GridSnapSettings;
	FBFStampToolSettings StampToolSettings;
	// What a project built from a never-saved document starts with.
	FBFProjectCameraViews DefaultCameraSettings;
	FVector SiteDataLocationOffset = FVector::ZeroVector;
	float PlanViewLinePatternScale = 0.61f;
	TObjectPtr<UMaterialInterface> SiteImageMaterial;
	TObjectPtr<UStaticMesh> SiteImageMesh;
	FVector SiteImageOffset = FVector::ZeroVector;
	float DefaultBoundaryThickness = 0.25f;
	// Keeps coplanar drawings apart.
	float ZFightingPushback = 1.0f;
	TObjectPtr<UMaterialParameterCollection> GlobalMaterialParameters;
	// How many of the newest transient inference points a design canvas keeps.
	int32 MaxTransientInferencePoints = 2;
	TMap<TSubclassOf<ABFBaseDataVizActor>, FBFLayerSet> ActorToVisibilityLayer;
	// Height difference over which the zoom pivot passes from the model's centre to the cursor.
	float HeightOffPlaneThreshold = 1000.0f;
	// Start distance and fade length of the zoom pivot's pull towards the model's centre.
	FVector2D RangeFromGeometricCenter = FVector2D(1000.0, 5000.0);
	TMap<EBFSnappablePointType, FBFSnapWidgetSettings> SnapTypeToWidgetSettings;
	TObjectPtr<UBFglTFMaterialMappingData> glTFMaterialMapping;

protected:
	FBFTheme LightMode;
	FBFTheme DarkMode;
};
