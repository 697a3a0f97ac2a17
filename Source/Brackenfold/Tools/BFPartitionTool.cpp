#include "Source/Brackenfold/Tools/BFPartitionTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

void UBFPartitionTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "PartitionTool", "Draw Partition Wall");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFPartitionTool, "/Script/Brackenfold")
{
	Class.Interface<IBFAssemblyPlacingTool>();
	Class.Property("LeftLengthMeasureData", &ThisClass::LeftLengthMeasureData, CPF_Protected);
	Class.Property("RightLengthMeasureData", &ThisClass::RightLengthMeasureData, CPF_Protected);
	Class.Property("AngleMeasureData", &ThisClass::AngleMeasureData, CPF_Protected);
}
