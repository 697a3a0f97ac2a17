#include "Source/Brackenfold/Tools/BFMirrorTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"

void UBFMirrorTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "MirrorTool", "Mirror");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFMirrorTool, "/Script/Brackenfold")
{
	Class.Interface<IBFKeyPlanEffectingTool>();
	Class.Property("FirstInferencePoint", &ThisClass::FirstInferencePoint, CPF_Protected | CPF_Transient);
	Class.Property("SecondInferencePoint", &ThisClass::SecondInferencePoint, CPF_Protected | CPF_Transient);
	Class.Property("MirrorSelection", &ThisClass::MirrorSelection, CPF_Protected);
	Class.Property("MirroringClipboard", &ThisClass::MirroringClipboard, CPF_Protected);
}
