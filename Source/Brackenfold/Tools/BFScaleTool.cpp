#include "Source/Brackenfold/Tools/BFScaleTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"

void UBFScaleTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "ScaleTool", "Scale");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFScaleTool, "/Script/Brackenfold")
{
	Class.Interface<IBFKeyPlanEffectingTool>();
	Class.Property("LengthMeasureData", &ThisClass::LengthMeasureData, CPF_Protected);
	Class.Property("InferencePoint", &ThisClass::InferencePoint, CPF_Protected | CPF_Transient);
}
