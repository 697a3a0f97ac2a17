/*
 * Starts a tool for a state in a fixed order: it is made active first, because BindInputs looks up
 * the active tool to subscribe to its finish, and started last, with those bindings in place.
 */
#include "Source/Brackenfold/FSMStates/BFFSMNodeEditInputs.h"

#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"

void BFFSMNodeEditInputs::BeginTool(UBFFSMBaseWorkspaceState* State, UClass* ToolClass)
{
	UBFToolsManagerComponent* Tools = State->GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	Tools->BeginUsingTool(ToolClass, FText());
	State->BindInputs();
	const ABFPlayerControllerV2* Controller = State->GetBFPlayerController();
	Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
}
