#include "Source/Brackenfold/Data/BFTuneables.h"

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

#include <utility>

UBFTuneables::UBFTuneables()
{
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
		ActorToVisibilityLayer.Add(ActorClass, Layers);
	}
}

IMPLEMENT_CLASS(UBFTuneables, "/Script/Brackenfold")
{
	Class.Property("ActorToVisibilityLayer", &ThisClass::ActorToVisibilityLayer, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
