#include "Source/Brackenfold/Tools/BFMeasureTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"

void UBFMeasureTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "MeasureTool", "Measure");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFMeasureTool, "/Script/Brackenfold")
{
	Class.Property("CurrentLengthMeasureData", &ThisClass::CurrentLengthMeasureData, CPF_Protected);
	Class.Property("CurrentAngleMeasureData", &ThisClass::CurrentAngleMeasureData, CPF_Protected);
	Class.Property("CurrentInferencePoint", &ThisClass::CurrentInferencePoint, CPF_Protected);
}
