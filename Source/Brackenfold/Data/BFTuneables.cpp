/*
 * Sets up the tuning asset's defaults that need code, and registers its members for reflection.
 * The constructor fills the camera views and the table from actor class to visibility layers; the
 * simpler defaults stand beside the members in the class declaration. PostLoad passes the load
 * step on to the glTF mapping. The registration decides, through three flag sets, how each value
 * may be edited and whether a referenced object belongs to the asset.
 */
#include "Source/Brackenfold/Data/BFTuneables.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedDeckActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFGuideActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "Source/Brackenfold/Data/BFDefaultCameraViews.h"

#include <utility>

UBFTuneables::UBFTuneables()
	: DefaultCameraSettings(BFDefaultCameraViews::Make())
{
	// Layers and actor classes do not pair off one to one. Polylines carry two layers, Program and
	// StructuralSkeleton, while site data and underlay images share Site and both deck classes
	// share StructuralSlab. Code going from a layer back to its actors must therefore expect
	// several.
	const std::pair<TSubclassOf<ABFBaseDataVizActor>, FBFLayerSet> Defaults[] = {
		{ABFBaseDataVizActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::Undefined}}},
		{ABFCalculatedStructuralPlanActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::StructuralSkeleton}}},
		{ABFBoundaryDataActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::Envelope}}},
		{ABFGuideActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::Guides}}},
		{ABFMeasureOverlayActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::Dimensions}}},
		{ABFPolyLineActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::Program, EBFVisibilityLayerName::StructuralSkeleton}}},
		{ABFSiteDataActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::Site}}},
		{ABFReferenceUnderlayImageActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::Site}}},
		{ABFSpaceDataActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::Program}}},
		{ABFCalculatedDeckActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::StructuralSlab}}},
		{ABFDeckRegionDataActor::StaticClass(), FBFLayerSet{{EBFVisibilityLayerName::StructuralSlab}}},
	};
	for (const auto& [ActorClass, Layers] : Defaults)
	{
		// Adding a key that is already present replaces its value, so a class listed twice in the
		// table would keep only its later layer set.
		ActorToVisibilityLayer.Add(ActorClass, Layers);
	}
}

void UBFTuneables::PostLoad()
{
	// The base class finishes its own loading first. The mapping is an object of its own, so its
	// PostLoad is called here explicitly, and an asset without a mapping skips the step.
	Super::PostLoad();
	if (glTFMaterialMapping != nullptr)
	{
		glTFMaterialMapping->PostLoad();
	}
}

// Each property pairs a text name with a member pointer. The compiler checks the pointer but not
// the text, so after renaming a member the name here must be considered separately.
IMPLEMENT_CLASS(UBFTuneables, "/Script/Brackenfold")
{
	// Editable in the editor and readable from Blueprints, but not writable there. The limit
	// applies to Blueprints; it does not make the C++ members constant.
	constexpr uint64 ReadOnly = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	// The same without the Blueprint write limit. Only GlobalMaterialParameters and
	// MaxTransientInferencePoints use it.
	constexpr uint64 ReadWrite = CPF_Edit | CPF_BlueprintVisible;
	// For references to objects that belong to this asset and are saved inside it, rather than to
	// assets shared with others.
	constexpr uint64 Instanced = ReadOnly | CPF_ExportObject | CPF_InstancedReference;
	Class.Property("SelectionParams", &ThisClass::SelectionParams, ReadOnly);
	Class.Property("SpineDefaults", &ThisClass::SpineDefaults, ReadOnly);
	Class.Property("MouseDragThreshold", &ThisClass::MouseDragThreshold, ReadOnly);
	Class.Property("DefaultFacadeMeshConfigurationIndex", &ThisClass::DefaultFacadeMeshConfigurationIndex, ReadOnly);
	// The configurations are instanced, as is glTFMaterialMapping below. SiteImageMaterial and
	// SiteImageMesh use the plain read-only flags, so they refer to assets that exist on their
	// own.
	Class.Property("FacadeMeshConfigurations", &ThisClass::FacadeMeshConfigurations, Instanced);
	Class.Property("CrossSectionSettings", &ThisClass::CrossSectionSettings, ReadOnly);
	Class.Property("DemoCameraSettings", &ThisClass::DemoCameraSettings, ReadOnly);
	Class.Property("GridLineLocationOffset", &ThisClass::GridLineLocationOffset, ReadOnly);
	Class.Property("GridSnapSettings", &ThisClass::GridSnapSettings, ReadOnly);
	Class.Property("StampToolSettings", &ThisClass::StampToolSettings, ReadOnly);
	Class.Property("DefaultCameraSettings", &ThisClass::DefaultCameraSettings, ReadOnly);
	Class.Property("SiteDataLocationOffset", &ThisClass::SiteDataLocationOffset, ReadOnly);
	Class.Property("PlanViewLinePatternScale", &ThisClass::PlanViewLinePatternScale, ReadOnly);
	Class.Property("SiteImageMaterial", &ThisClass::SiteImageMaterial, ReadOnly);
	Class.Property("SiteImageMesh", &ThisClass::SiteImageMesh, ReadOnly);
	Class.Property("SiteImageOffset", &ThisClass::SiteImageOffset, ReadOnly);
	Class.Property("DefaultBoundaryThickness", &ThisClass::DefaultBoundaryThickness, ReadOnly);
	Class.Property("ZFightingPushback", &ThisClass::ZFightingPushback, ReadOnly);
	Class.Property("GlobalMaterialParameters", &ThisClass::GlobalMaterialParameters, ReadWrite);
	Class.Property("MaxTransientInferencePoints", &ThisClass::MaxTransientInferencePoints, ReadWrite);
	// Registers the table the constructor filled, so its entries can be edited like the other
	// values.
	Class.Property("ActorToVisibilityLayer", &ThisClass::ActorToVisibilityLayer, ReadOnly);
	Class.Property("HeightOffPlaneThreshold", &ThisClass::HeightOffPlaneThreshold, ReadOnly);
	Class.Property("RangeFromGeometricCenter", &ThisClass::RangeFromGeometricCenter, ReadOnly);
	Class.Property("SnapTypeToWidgetSettings", &ThisClass::SnapTypeToWidgetSettings, ReadOnly);
	Class.Property("glTFMaterialMapping", &ThisClass::glTFMaterialMapping, Instanced);
	// The themes are protected members, read from outside through GetLightMode and GetDarkMode;
	// the extra flag records that access level in the property.
	Class.Property("LightMode", &ThisClass::LightMode, ReadOnly | CPF_NativeAccessSpecifierProtected);
	Class.Property("DarkMode", &ThisClass::DarkMode, ReadOnly | CPF_NativeAccessSpecifierProtected);
}
