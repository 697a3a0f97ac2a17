#include "Source/Brackenfold/Tools/BFJoinTool.h"

#include "Platform/Object/Reflection/Registration.h"

void UBFJoinTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "JoinTool", "Join");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFJoinTool, "/Script/Brackenfold") {}
