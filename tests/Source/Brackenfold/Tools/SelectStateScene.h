// The running machine with the workspace select state as its main state (the shipped first
// alias), over the first project the init state made, to which a building is added: three levels
// on one key plan, placed on the design option's canvas, the middle level in focus. Polylines are
// added to that key plan.
#pragma once

#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Platform/Framework/Input/PlayerInput.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "tests/Source/Brackenfold/Tools/StateMachineScene.h"

#include <functional>
#include <string_view>
#include <vector>

// Builds its data on a machine that is already running: the constructor swaps the main state in,
// steps frames until it can be used, then makes the building, registers and links it, and sets the
// focus last. Tests then add polylines, wrap them in selection keys and send actions to the
// machine. The key helpers build on one another, a segment key being a node key with a second node
// and a node key being an object key with a first one. The accessors read through the tools
// manager and the data owner on each call, while the raw pointers kept as fields belong to the
// project the constructor found.
class FSelectStateScene : public StateMachineScene
{
public:
	// BeforeBuilding runs on the running machine before the building is made (an adoption of the
	// page's document, which replaces the project).
	explicit FSelectStateScene(std::string_view Flags = {}, const std::function<void(FSelectStateScene&)>& BeforeBuilding = {})
		: StateMachineScene(Flags)
	{
		// Emptying the map first leaves "Main" as its one entry. The frames that follow let the
		// machine take up the new alias before the callback or the building needs it.
		Machine()->StateAliases.Empty();
		Machine()->StateAliases.Add("Main", UBFFSMWorkspaceSelectState::StaticClass());
		Frame(2);
		// The default argument is an empty std::function, and calling one throws, hence the test.
		if (BeforeBuilding)
		{
			BeforeBuilding(*this);
		}
		// Read after the callback, which may have replaced the project; a pointer fetched earlier
		// would lead to the old one. The local also hides the accessor of the same name for the
		// rest of the constructor.
		UBFProjectData* Project = Owner()->ProjectData;
		Option = Project->DesignOptions.front();
		Building = NewObject<UBFBuildingData>(Project);
		Project->RegisterCreatedObject(Building);
		Project->BuildingDesigns.emplace_back(Building);
		KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
		Building->AddKeyPlan(KeyPlan);
		for (const char* Name : {"Ground", "First", "Roof"})
		{
			// Each level gets the same key plan, so a polyline added to the plan belongs to the
			// geometry of all three.
			Levels.push_back(Building->AddLevel(Name, KeyPlan));
		}
		Level = Levels[1];
		Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
		Project->RegisterCreatedObject(Placement);
		Placement->BuildingDesign = Building;
		Option->Canvas->AddPlaceableData(Placement);
		// Comes after the building, its levels and the placement are registered and linked to each
		// other, and before a focus chain names them.
		Project->RestoreObjects();
		FocusLevel();
	}

	// The building's pipelines finish while the data owner's services are still there.
	~FSelectStateScene() override
	{
		// Finished background work can queue game thread tasks, and those can start background
		// work again, so one pass may not be enough. The loop ends on the first pass that runs no
		// game thread task. A derived destructor's body runs before the base class is torn down,
		// which is what keeps the services alive here.
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0);
	}

	UBFFSMWorkspaceSelectState* Select() const { return State<UBFFSMWorkspaceSelectState>(); }
	UBFSelectionData* Selection() const { return Tools()->SelectionData; }
	// Null when the active tool is of another class.
	UBFSelectTool* SelectTool() const { return Cast<UBFSelectTool>(Tools()->ActiveTool.Get()); }
	UBFProjectData* Project() const { return Owner()->ProjectData; }
	size_t HistorySize() const { return Owner()->ProjectHistory->HistoryStack.size(); }
	std::string LastUndo() const
	{
		// The newest entry is at the back. An empty history gives an empty string, since back() on
		// an empty stack is undefined.
		const auto& Stack = Owner()->ProjectHistory->HistoryStack;
		return Stack.empty() ? std::string() : Stack.back().Description;
	}

	// Chains go from the outermost object to the tip, so the last entry decides which object has
	// the focus.
	void FocusLevel() { Tools()->FocusManager->SetNewFocusChain(Project(), {Option, Placement, Level}); }
	void FocusPlacement() { Tools()->FocusManager->SetNewFocusChain(Project(), {Option, Placement}); }
	void FocusOption() { Tools()->FocusManager->SetNewFocusChain(Project(), {Option}); }

	void Select(const std::vector<FBFSelectionKey>& Keys)
	{
		// Clears first, so no key from an earlier call stays selected beside the new ones.
		Selection()->ClearDriverSelection();
		Selection()->SetObjectsSelected(Keys);
	}

	// The constructor's set-up has already run when a test adds a line, so the line's events and
	// its canvas item are bound by hand here. Only the focused middle level is bound to it, not
	// the other two.
	UBFPolyLineData* AddLine(
		const std::vector<FVector2D>& Points, const UClass* Role = UBFSpatialPolylineRole::StaticClass(), bool bClosed = false)
	{
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, Role, bClosed, Points);
		KeyPlan->KeyplanItems.Add(Polyline);
		Polyline->BindDataEvents(Project());
		Level->BindCanvasItem(Polyline);
		return Polyline;
	}

	FBFSelectionKey ObjectKey(UBFPolyLineData* Polyline) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Polyline;
		Key.KeyType = EBFSelectionKeyType::Object;
		// Listed from the innermost parent outwards, the reverse of the focus chains.
		Key.ParentHierarchy = {KeyPlan, Level, Placement, Option->Canvas};
		return Key;
	}
	FBFSelectionKey NodeKey(UBFPolyLineData* Polyline, int32 Index) const
	{
		FBFSelectionKey Key = ObjectKey(Polyline);
		// Index must lie in 0 to NumNodes() - 1; a negative one would turn into a huge size_t.
		Key.SubObject1 = Polyline->GetNodes()[static_cast<size_t>(Index)];
		Key.SubObjIndex1 = Index;
		Key.KeyType = EBFSelectionKeyType::Point;
		return Key;
	}
	FBFSelectionKey SegmentKey(UBFPolyLineData* Polyline, int32 Index) const
	{
		FBFSelectionKey Key = NodeKey(Polyline, Index);
		// Wraps for the closing segment: on a closed line of three nodes, index 2 gives (2 + 1) %
		// 3 = 0. The last index of an open line wraps as well and would name a segment the line
		// does not have, so callers stay below it.
		const int32 Next = (Index + 1) % Polyline->NumNodes();
		Key.SubObject2 = Polyline->GetNodes()[static_cast<size_t>(Next)];
		Key.SubObjIndex2 = Next;
		Key.KeyType = EBFSelectionKeyType::LineSegment;
		return Key;
	}

	UBFTopLevelDesignOptionData* Option = nullptr;
	UBFBuildingData* Building = nullptr;
	UBFKeyPlanData* KeyPlan = nullptr;
	std::vector<UBFLevelData*> Levels;
	UBFLevelData* Level = nullptr;
	UBFBuildingPlacementData* Placement = nullptr;
};
