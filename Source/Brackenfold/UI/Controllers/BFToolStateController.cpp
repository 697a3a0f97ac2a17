#include "Source/Brackenfold/UI/Controllers/BFToolStateController.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"

IMPLEMENT_CLASS(FBFToolStateController, "/Script/Brackenfold")
{
}

void FBFToolStateController::BindDataEvents()
{
	if (UBFToolsManagerComponent* Tools = ToolsManager.Get())
	{
		Tools->OnActiveToolChanged.AddUObject(this, &FBFToolStateController::HandleActiveToolChanged);
	}
}

void FBFToolStateController::UnbindDataEvents()
{
	if (UBFToolsManagerComponent* Tools = ToolsManager.Get())
	{
		Tools->OnActiveToolChanged.RemoveAll(this);
	}
}

void FBFToolStateController::HandleActiveToolChanged(UBFTool* /*NewTool*/)
{
	SendUpdate();
}
