/*
 * Finds the key plan nearest the focus and saves an undo step of the project, with that key plan
 * on request; callers run Record before they change anything.
 */
#include "Source/Brackenfold/Tools/BFEditToolHistory.h"

#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Tools/BFTool.h"

UBFKeyPlanData* BFEditToolHistory::GetNearestLevelKeyPlan(const UBFTool& Tool)
{
	UBFProjectData* Project = Tool.GetProjectData();
	UBFFocusManager* Focus = Tool.GetFocusManager();
	// The focus chain is read only when project and focus manager both exist; otherwise the level
	// stays null.
	const UBFLevelData* Level = Project != nullptr && Focus != nullptr ? Focus->GetFocusChain(Project).FindLastOfType<UBFLevelData>(Project) : nullptr;
	return Level != nullptr ? Level->KeyPlan.Get() : nullptr;
}

void BFEditToolHistory::Record(const UBFTool& Tool, const char* Description, UClass* ToolClass, bool bWithKeyPlan, bool bClearRedo)
{
	// Without a project history nothing is recorded, and the caller is not told.
	if (UBFProjectHistoryData* History = Tool.GetProjectHistory())
	{
		History->SaveStateBeforeModification(
			Description, ToolClass, Tool.GetProjectData(), bWithKeyPlan ? GetNearestLevelKeyPlan(Tool) : nullptr, bClearRedo);
	}
}
