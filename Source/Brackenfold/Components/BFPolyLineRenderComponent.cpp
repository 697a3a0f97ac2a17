#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

UBFPolyLineRenderComponent::UBFPolyLineRenderComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

IMPLEMENT_CLASS(UBFPolyLineRenderComponent, "/Script/Brackenfold")
{
	Class.Property("DefaultPointRenderFlags", &ThisClass::DefaultPointRenderFlags);
	Class.Property("OverrideSelectionStateToRenderFlags", &ThisClass::OverrideSelectionStateToRenderFlags);
	Class.Property("OverrideSelectionStateToDrawPoints", &ThisClass::OverrideSelectionStateToDrawPoints);
	Class.Property("OverrideSelectionStateToDrawLines", &ThisClass::OverrideSelectionStateToDrawLines);
	Class.Property("Settings", &ThisClass::Settings);
	Class.Property("VerticalOffset", &ThisClass::VerticalOffset);
	Class.Property("bEdgesAdaptiveThickness", &ThisClass::bEdgesAdaptiveThickness);
	Class.Property("bAxisBasedColor", &ThisClass::bAxisBasedColor);
	Class.Property("bDefaultDrawLines", &ThisClass::bDefaultDrawLines);
	Class.Property("bDefaultDrawPoints", &ThisClass::bDefaultDrawPoints);
	Class.Property("bDefaultDrawEdges", &ThisClass::bDefaultDrawEdges);
	Class.Property("PolyLineData", &ThisClass::PolyLineData, CPF_Protected);
	Class.Property("CachedPlayerController", &ThisClass::CachedPlayerController, CPF_Protected);
}
