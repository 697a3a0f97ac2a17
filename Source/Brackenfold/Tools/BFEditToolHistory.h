// BFEditToolHistory: the undo step an editing tool records before it changes the project, with the
// key plan of the level nearest the focus tip when asked for, clearing the redo list.
#pragma once

class UBFKeyPlanData;
class UBFTool;
class UClass;

namespace BFEditToolHistory
{
// The key plan of the last level on the focus chain; null when the chain holds none.
UBFKeyPlanData* GetNearestLevelKeyPlan(const UBFTool& Tool);
void Record(const UBFTool& Tool, const char* Description, UClass* ToolClass, bool bWithKeyPlan, bool bClearRedo = true);
}
