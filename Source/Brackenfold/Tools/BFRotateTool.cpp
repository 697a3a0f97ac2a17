#include "Source/Brackenfold/Tools/BFRotateTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"

void UBFRotateTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "ScaleTool", "Scale");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFRotateTool, "/Script/Brackenfold")
{
	Class.Interface<IBFKeyPlanEffectingTool>();
	Class.Property("AngleMeasureData", &ThisClass::AngleMeasureData, CPF_Protected);
	Class.Property("InferencePoint", &ThisClass::InferencePoint, CPF_Protected | CPF_Transient);
}
