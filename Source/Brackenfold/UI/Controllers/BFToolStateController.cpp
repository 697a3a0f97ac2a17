#include "Source/Brackenfold/UI/Controllers/BFToolStateController.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"

namespace
{
UBFToolsManagerComponent* ToolsManagerOf(const UBFBindingsController& Controller)
{
	const UBFDataOwner* Owner = Controller.GetDataOwner();
	return Owner != nullptr ? Owner->GetToolsManager() : nullptr;
}
}

void FBFToolStateController::BindDataEvents()
{
	UBFToolsManagerComponent* Tools = ToolsManagerOf(*this);
	if (Tools != nullptr && GetWrapper() != nullptr)
	{
		Tools->OnActiveToolChanged.AddWeakLambda(GetWrapper(), [this](UBFTool* NewTool) { HandleActiveToolChanged(NewTool); });
	}
}

void FBFToolStateController::UnbindDataEvents()
{
	if (UBFToolsManagerComponent* Tools = ToolsManagerOf(*this))
	{
		Tools->OnActiveToolChanged.RemoveAll(GetWrapper());
	}
}

void FBFToolStateController::HandleActiveToolChanged(UBFTool* /*NewTool*/)
{
	SendUpdate();
}
