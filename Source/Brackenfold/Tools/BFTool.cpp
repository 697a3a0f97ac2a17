#include "Source/Brackenfold/Tools/BFTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"

void UBFTool::StartUsingTool(const FBFCursorContext& Cursor)
{
	(void)Cursor;
	bBackedOut = false;
}

void UBFTool::EndUsingTool()
{
	if (UBFToolsManagerComponent* ToolsManager = GetToolsManager())
	{
		ToolsManager->UnbindSnapEvents(this);
		ToolsManager->ResetSelectionOptions();
		ToolsManager->ResetSnappingOptions();
	}
}

UBFToolsManagerComponent* UBFTool::GetToolsManager() const { return Cast<UBFToolsManagerComponent>(GetOuter()); }

IMPLEMENT_CLASS(UBFTool, "/Script/Brackenfold")
{
}
