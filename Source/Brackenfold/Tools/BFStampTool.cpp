#include "Source/Brackenfold/Tools/BFStampTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

void UBFStampTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "StampTool", "Stamp");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFStampTool, "/Script/Brackenfold")
{
	Class.Interface<IBFKeyPlanEffectingTool>();
	Class.Property("PreviousStampPositions", &ThisClass::PreviousStampPositions, CPF_Protected);
	Class.Property("CurrentStampDimensionsData", &ThisClass::CurrentStampDimensionsData, CPF_Protected);
}
