#include "Source/Brackenfold/Tools/BFMarqueeSelectTool.h"

#include "Platform/Object/Reflection/Registration.h"

void UBFMarqueeSelectTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "MarqueeSelectTool", "Marquee");
	Super::StartUsingTool(Context);
}

IMPLEMENT_CLASS(UBFMarqueeSelectTool, "/Script/Brackenfold") {}
