// UBFFSMWorkspaceSelectState: the workspace's resting state, the parent of every tool state. While
// it is current the select tool is the active tool; it binds the select, clipboard, drawing-order,
// delete, zoom, focus and tool-shortcut actions, enters the drag and marquee states from the select
// tool's drags, and answers the page's level, building, key-plan and design-option requests.
// Entering it replaces the page when a different one is shown.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Enums/BFSelectionMode.h"
#include "Source/Brackenfold/Enums/BFAssemblyTool.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

#include <string>

struct FBFProductAssembly;
class UBFBaseDataObject;
class UBFBuildingData;
class UBFBuildingPlacementData;
class UBFFocusableDataObject;
class UBFHTMLUI;
class UBFKeyPlanData;
class UBFLevelData;
class UBFSelectTool;
class UBFTopLevelDesignOptionData;

class UBFFSMWorkspaceSelectState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMWorkspaceSelectState, UBFFSMBaseWorkspaceState)

public:
	UBFFSMWorkspaceSelectState();

	// The base, the select tool made active, the UI input mode, the bindings, the tool started
	// with the current cursor.
	void BeforeActive() override;
	void AfterInactive() override;

	void BindInputs() override;
	void UnbindInputs() override;
	// The page's controllers; bound last in BindInputs, released second in UnbindInputs. Binding
	// gives the level, design option and context menu controllers this state's edits and the focus
	// controller the focus manager; releasing drops them again, but the context menu keeps its
	// delete, which stays with this state while its children run.
	virtual void BindUIEvents();
	virtual void UnbindUIEvents();

	// Whether the tip of the focus chain is an instance of the class.
	bool IsFocusedOn(const UClass* Class);
	UBFHTMLUI* GetCurrentHTMLUI() const;
	// The page's lists of objects of the class refresh.
	void NotifyDataClassChanged(const UClass* Class);
	// Deletes the object when the user may, else broadcasts its refusal.
	void DeleteObject(UBFBaseDataObject* Object);

	// Selection, clipboard, drawing order and deletion.
	void HandleTab();
	void HandleSelectPressed(EBFSelectionMode Mode);
	void HandleSelectReleased();
	void HandleToggleFuseMode();
	void HandleCopy();
	void HandleCut();
	void HandlePaste();
	void HandleBringToFront();
	void HandleSendToBack();
	// A node key removes its node only when the polyline's role allows it; otherwise the node's
	// refusal is broadcast.
	void HandleDeleteSelected();

	// The select tool's drags.
	void HandleDragHoveredStarted(FBFCursorContext CursorContext);
	void HandleDragSelectStarted(FBFCursorContext CursorContext, EBFSelectionMode Mode);

	// Camera, focus and products.
	void HandleZoomSelected();
	void HandleFocusDoubleClick();
	UBFFocusableDataObject* FindDoubleClickFocusTarget();
	void HandleUndoViewport();
	void HandleSetProductKeysSelectedAndHovered(const TSet<FBFProductInstanceKey>& Selected, const TSet<FBFProductInstanceKey>& Hovered);

	// Tool entry.
	void HandleMoveToolShortcut();
	void HandleRotateToolShortcut();
	void HandleScaleToolShortcut();
	void HandleMirrorToolShortcut();
	void HandleSpineToolShortcut();
	void HandlePerimeterMassToolShortcut();
	void HandlePointEditToolShortcut();
	void HandleSplitToolShortcut();
	void HandleJoinToolShortcut();
	void HandleDeckPartitionToolShortcut();
	void HandleDeckPolylineToolShortcut();
	void HandleCrossSectionToolShortcut();
	void HandleMeasureToolShortcut();
	void HandleGuideToolShortcut();
	void HandleShowRadialMenu();
	// The page is asked for its default assembly of the kind, while a level is focused.
	void HandleDefaultAssemblyToolShortcut(EBFAssemblyTool Tool, EBFAssemblyType AssemblyType);
	// With Caps Lock on: the demo camera.
	void HandleToggleDemoCameraMode();

	// The page's start of an assembly tool. Before it, a running creation state is aborted and left
	// and an open radial menu closed, so the select state is current again; then, while a level is
	// focused, the assembly's tool state is entered with a copy of the assembly.
	void HandleBeforeAssemblyToolStart();
	void HandleStartFrameStampTool(const FBFProductAssembly& Assembly);
	void HandleStartFramePolylineTool(const FBFProductAssembly& Assembly);
	void HandleStartFramePartitionTool(const FBFProductAssembly& Assembly);
	void HandleStartWallPolylineTool(const FBFProductAssembly& Assembly);
	void HandleStartWallPartitionTool(const FBFProductAssembly& Assembly);
	void HandleStartWallCorridorTool(const FBFProductAssembly& Assembly);

	// Levels, buildings and key plans.
	// A new level at the top; nothing for a building without levels.
	UBFLevelData* HandleLevelAdded(UBFBuildingData* Building);
	void HandleAddLevelAtOffset(UBFLevelData* Level, int32 Offset);
	void HandleSetLevelName(UBFLevelData* Level, const std::string& Name);
	void HandleLevelFocused(UBFLevelData* Level, UBFBuildingPlacementData* Placement);
	void HandleMoveLevel(UBFLevelData* Level, int32 Offset);
	void HandleBuildingFocused(UBFBuildingPlacementData* Placement);
	// The name reaches the change broker, so the shared document and the file keep it.
	void HandleSetBuildingPlacementName(UBFBuildingPlacementData* Placement, const std::string& Name);
	void HandleAssignKeyPlan(UBFLevelData* Level, UBFKeyPlanData* KeyPlan);
	void HandleCreateAndAssignNewKeyPlan(UBFLevelData* Level);

	// Design options.
	UBFTopLevelDesignOptionData* HandleDesignOptionAdded();
	void HandleDuplicateDesignOption(UBFTopLevelDesignOptionData* DesignOption);
	void HandleDesignOptionFocused(UBFTopLevelDesignOptionData* DesignOption);
	// The name reaches the change broker, so the shared document and the file keep it.
	void HandleSetDesignOptionName(UBFTopLevelDesignOptionData* DesignOption, const std::string& Name);
	void HandleDeleteFromContextMenu(UBFBaseDataObject* Object);

private:
	UBFSelectTool* GetActiveSelectTool();
	void BindSelectActions();
	void BindToolShortcuts();
	void BindSelectToolDrags();
	void UnbindSelectToolDrags();
	// Enters the state as a child when the focus guard (none for null) holds.
	void EnterToolState(const UClass* FocusGuard, UClass* StateClass);
	// Enters the state as a child with the assembly as its user data, while a level is focused.
	void EnterAssemblyToolState(UClass* StateClass, const FBFProductAssembly& Assembly);
	// The tools manager's status texts go to the page's status bar.
	void BindStatusTextForwarders();
	// The local hub's product highlight and assembly tool starts reach this state.
	void BindLocalhubEvents();
	// The undo step of a handler: the description, no tool, the project, no key plan, redo cleared.
	void SaveUndoStep(const std::string& Description);
	// With BuildingStash: the inactive buildings stashed on the next tick and the history emptied.
	void StashInactiveBuildings();
	// A name set directly: the broker hears of it and the design option that writes it goes to the
	// shared document.
	void PublishRename(UBFBaseDataObject* Renamed, const UBFTopLevelDesignOptionData* WrittenWith);
	void BringToFrontOrBack(bool bToFront);
	void FocusChain(std::string_view ContextName, std::vector<UBFFocusableDataObject*> BelowRoot);

	// The select tool whose drag events hold this state's handlers.
	TWeakObjectPtr<UBFSelectTool> BoundSelectTool;
};
