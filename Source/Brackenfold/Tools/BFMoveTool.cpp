#include "Source/Brackenfold/Tools/BFMoveTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

void UBFMoveTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "MoveTool", "Translate");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFMoveTool, "/Script/Brackenfold")
{
	Class.Interface<IBFKeyPlanEffectingTool>();
	Class.Property("InitialStateBackupForExtrusionOrCopy", &ThisClass::InitialStateBackupForExtrusionOrCopy, CPF_Protected | CPF_Transient);
	Class.Property("InitialObjectOuterBackupForCopy", &ThisClass::InitialObjectOuterBackupForCopy, CPF_Protected | CPF_Transient);
	Class.Property("Copies", &ThisClass::Copies, CPF_Protected | CPF_Transient);
	Class.Property("FirstNodeOffset", &ThisClass::FirstNodeOffset, CPF_Protected);
	Class.Property("SecondNodeOffset", &ThisClass::SecondNodeOffset, CPF_Protected);
	Class.Property("LengthMeasureData", &ThisClass::LengthMeasureData, CPF_Protected | CPF_Transient);
}
