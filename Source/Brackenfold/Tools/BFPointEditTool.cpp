#include "Source/Brackenfold/Tools/BFPointEditTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

void UBFPointEditTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "PointEditTool", "PointEdit");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFPointEditTool, "/Script/Brackenfold")
{
	Class.Property("PrevLengthMeasureData", &ThisClass::PrevLengthMeasureData, CPF_Protected);
	Class.Property("NextLengthMeasureData", &ThisClass::NextLengthMeasureData, CPF_Protected);
}
