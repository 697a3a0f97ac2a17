#include "Source/Brackenfold/Tools/BFCrossSectionTool.h"

#include "Platform/Object/Reflection/Registration.h"

void UBFCrossSectionTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "CrossSectionTool", "Cross Section");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFCrossSectionTool, "/Script/Brackenfold") {}
