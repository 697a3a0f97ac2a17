#include "Source/Brackenfold/Tools/BFSplitTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

void UBFSplitTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "SplitTool", "Split");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFSplitTool, "/Script/Brackenfold")
{
	Class.Property("PrevLengthMeasureData", &ThisClass::PrevLengthMeasureData, CPF_Protected);
	Class.Property("NextLengthMeasureData", &ThisClass::NextLengthMeasureData, CPF_Protected);
}
