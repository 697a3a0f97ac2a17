/*
 * Turns a finished spine outline into a placed and focused building. Entering the state starts the
 * spine tool through the binder, and the tool's two events drive the rest: a request for a
 * drawable records an undo step and begins drawing, and the finish converts the outline to canvas
 * space, builds from it and returns to the parent state. The undo step is taken when drawing
 * begins, so the building made at the finish adds no step of its own here. The building work sits
 * in a static function that takes the state as a parameter and relies on its project and focus
 * manager.
 */
#include "Source/Brackenfold/FSMStates/BFFSMBuildingSpineDrawingState.h"

#include "Platform/Core/Time/DateTime.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSpineDrawingTool.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

namespace
{
// A new building "New Building" (stamped with its creation time, registered, bound) and its
// placement in the canvas; the building has no levels yet.
UBFBuildingPlacementData* CreateBuildingPlacement(UBFProjectData* Project, UBFDesignCanvas* Canvas)
{
	// Tested before anything is created, so a missing canvas leaves no stray building registered
	// in the project.
	if (Canvas == nullptr)
	{
		return nullptr;
	}
	UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
	Project->RegisterCreatedObject(Building);
	// Seconds since 1970 in UTC, so the stamp does not depend on the machine's time zone.
	Building->CreationTime = static_cast<uint64>(FDateTime::UtcNow().ToUnixTimestamp());
	Project->BuildingDesigns.emplace_back(Building);
	Building->BindDataEvents(Project);

	// The design belongs to the project while the placement belongs to the canvas and points at
	// the design. The caller still has to add the placement to the canvas, once it has given it a
	// position.
	UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Canvas);
	Project->RegisterCreatedObject(Placement);
	Placement->BuildingDesign = Building;
	Placement->BuildingName = "New Building";
	Placement->BindDataEvents(Project);
	return Placement;
}
}

UBFFSMBuildingSpineDrawingState::UBFFSMBuildingSpineDrawingState()
	: Binder(UBFSpineDrawingTool::StaticClass(),
		  {
			  {EBFDrawingInput::Click, "UBFFSMSpineDrawingState::HandleSelectClick", {}},
			  {EBFDrawingInput::BackOut, "UBFFSMSpineDrawingState::HandleAbortAction", {}},
			  {EBFDrawingInput::CycleSide, {}, {}},
			  {EBFDrawingInput::ToggleConstraint, {}, {}},
			  {EBFDrawingInput::FinishConstraint, {}, {}},
			  {EBFDrawingInput::AxisLock, {}, {}},
		  })
{
}

void UBFFSMBuildingSpineDrawingState::BeforeActive()
{
	Super::BeforeActive();
	Binder.Enter(this, NSLOCTEXT("Brackenfold", "SpineBuildingTool", "Draw Spine Building"), [this] {
		// The tool is looked up when the binder runs this callback, not when the callback is made,
		// so it is the tool active at that moment.
		if (UBFSpineDrawingTool* Tool = GetSpineTool())
		{
			Tool->RelevantVisibilityLayers = {EBFVisibilityLayerName::Program, EBFVisibilityLayerName::Envelope};
		}
	});
}

void UBFFSMBuildingSpineDrawingState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
	// Runs the binder's finish-constraint input directly, with no key press behind it, after the
	// state's inputs are unbound.
	Binder.Run(this, EBFDrawingInput::FinishConstraint);
}

void UBFFSMBuildingSpineDrawingState::BindInputs()
{
	Super::BindInputs();
	Binder.BindActions(this);
	Binder.BindToolEvents(this, &ThisClass::HandleRequestNewDrawable, &ThisClass::HandleToolFinished);
}

void UBFFSMBuildingSpineDrawingState::UnbindInputs()
{
	Super::UnbindInputs();
	Binder.UnbindToolEvents(this);
}

UBFSpineDrawingTool* UBFFSMBuildingSpineDrawingState::GetSpineTool()
{
	// Null when the binder's tool is missing or of another class, so callers test the result.
	return Cast<UBFSpineDrawingTool>(Binder.GetTool(this));
}

void UBFFSMBuildingSpineDrawingState::HandleRequestNewDrawable(FBFCursorContext Context)
{
	(void)Context;
	UBFSpineDrawingTool* Tool = GetSpineTool();
	UBFDataOwner* Owner = GetDataOwner();
	if (Tool == nullptr || Owner == nullptr)
	{
		return;
	}
	// Saved before the drawable is made, so undo goes back to the project without it. Drawing goes
	// on even if there is no history to save to.
	if (Owner->ProjectHistory != nullptr)
	{
		Owner->ProjectHistory->SaveStateBeforeModification(
			"Creating a new spine and backing data", UBFSpineDrawingTool::StaticClass(), GetProjectData(), nullptr, true);
	}
	// The width has to be set before MakeDrawable and BeginDrawing run below. Without tuneables
	// the tool keeps the half width it already has.
	if (const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this))
	{
		Tool->HalfWidth = Tuneables->SpineDefaults.BuildingHalfWidth;
	}
	Tool->BeginDrawing(Tool->GetFocusedPlaceable(), Tool->MakeDrawable());
}

void UBFFSMBuildingSpineDrawingState::HandleToolFinished()
{
	UBFSpineDrawingTool* Tool = GetSpineTool();
	if (Tool != nullptr)
	{
		std::vector<FVector2D> Outline = Tool->GetOutline();
		// Taken off first, so a further finish from the tool cannot come back here and make a
		// second building.
		Tool->OnToolFinished.RemoveAll(this);
		// Three points or fewer make no building; the focus is cleared instead.
		if (Outline.size() < 4)
		{
			if (UBFFocusManager* Focus = GetFocusManager())
			{
				Focus->ClearFocus(GetProjectData());
			}
		}
		else
		{
			// Drawn under a placeable, the outline is in its space; the building stands on the canvas.
			for (FVector2D& Point : Outline)
			{
				Point = Tool->FromDrawingSpace(Point);
			}
			// Gathers the change notices of the many objects made below. The scope closes with
			// this block, before the state returns to its parent.
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			MakeBuildingFromOutline(this, Outline);
		}
	}
	// Reached on each path, so the state is left even when the tool is gone or the outline was too
	// short.
	ReturnFromChildState(nullptr);
}

UBFBuildingPlacementData* UBFFSMBuildingSpineDrawingState::MakeBuildingFromOutline(
	UBFFSMBaseWorkspaceState* State, const std::vector<FVector2D>& Outline)
{
	UBFProjectData* Project = State->GetProjectData();
	UBFFocusManager* Focus = State->GetFocusManager();
	// An empty outline has no first point to place the building at, so it is refused before
	// anything is created.
	if (Project == nullptr || Focus == nullptr || Outline.empty())
	{
		return nullptr;
	}
	// If the root focus is not a design option, the canvas stays null and CreateBuildingPlacement
	// then returns null, so the project is left unchanged.
	const auto* Root = Cast<UBFTopLevelDesignOptionData>(Focus->GetFocusChain(Project).GetRootFocus(Project));
	UBFDesignCanvas* Canvas = Root != nullptr ? Root->Canvas.Get() : nullptr;
	UBFBuildingPlacementData* Placement = CreateBuildingPlacement(Project, Canvas);
	if (Placement == nullptr)
	{
		return nullptr;
	}
	// The first point becomes the placement's position and the nodes are stored relative to it. An
	// outline of (10, 5), (14, 5), (14, 8), (10, 8) gives a placement at (10, 5, 0) and nodes (0,
	// 0), (4, 0), (4, 3), (0, 3).
	const FVector2D Origin = Outline.front();
	Placement->Transform.SetTranslation(FVector(Origin.X, Origin.Y, 0.0));
	Canvas->AddPlaceableData(Placement);

	UBFBuildingData* Building = Placement->BuildingDesign;
	Building->EnsureUnstashed();
	// A building fresh from CreateBuildingPlacement has no levels, and front() below needs one.
	// The key plan is added to the building before the level that uses it.
	if (Building->GetLevels().empty())
	{
		UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, std::string());
		Building->AddKeyPlan(KeyPlan);
		Building->AddLevel(std::string(), KeyPlan);
	}
	UBFLevelData* First = Building->GetLevels().front();
	UBFPolyLineData* Boundary = First != nullptr && First->KeyPlan != nullptr ? First->KeyPlan->GetBoundaryPolyline() : nullptr;
	if (Boundary != nullptr)
	{
		for (const FVector2D& Point : Outline)
		{
			UBFNodeData* Node = NewObject<UBFNodeData>(Boundary);
			Project->RegisterCreatedObject(Node);
			// The node list is copied, extended and set back for each point, so nodes already in
			// the boundary stay ahead of the outline's. The coordinates are set once the node is
			// part of the polyline.
			std::vector<TObjectPtr<UBFNodeData>> Nodes = Boundary->GetNodes();
			Nodes.emplace_back(Node);
			Boundary->SetNodes(Nodes);
			Node->SetNodeCoords(Point - Origin);
		}
	}
	// The old focus is cleared first, so the new placement is not focused on top of what was
	// focused before the drawing.
	Focus->ClearFocus(Project);
	Focus->SetFocus(Project, Placement);
	return Placement;
}

IMPLEMENT_CLASS(UBFFSMBuildingSpineDrawingState, "/Script/Brackenfold")
{
}
