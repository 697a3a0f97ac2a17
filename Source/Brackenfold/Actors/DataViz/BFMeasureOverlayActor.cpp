#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFEndPointComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineArcRenderComponent.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

UBFBaseDataObject* ABFMeasureOverlayActor::GetData() const { return Overlay.Get(); }

UBFPolyLineData* ABFMeasureOverlayActor::GetPolyLineFromData() const { return Cast<UBFPolyLineData>(Overlay.Get()); }

IMPLEMENT_CLASS(ABFMeasureOverlayActor, "/Script/Brackenfold")
{
	constexpr uint64 Instanced = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_InstancedReference | CPF_ExportObject;
	Class.Property("Overlay", &ThisClass::Overlay);
	Class.Property("EndPointRenderComponent", &ThisClass::EndPointRenderComponent, Instanced);
	Class.Property("ArcRenderComponent", &ThisClass::ArcRenderComponent, Instanced);
}
