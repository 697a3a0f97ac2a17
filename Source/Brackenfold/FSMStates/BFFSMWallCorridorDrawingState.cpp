/*
 * Draws a corridor in two steps joined by a remembered key plan. Starting a drawing looks up the
 * focused level, stores its key plan's key, saves an undo step and starts the spine tool. When the
 * tool finishes, its outline becomes a closed bay in that key plan and control returns to the
 * parent state. The binder carries the inputs and tool events between the state and the tool, so
 * the drawing handlers run only while the tool events are bound.
 */
#include "Source/Brackenfold/FSMStates/BFFSMWallCorridorDrawingState.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSpineDrawingTool.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

// Only the click row carries a condition. It captures this, and because the binder is a member,
// the state lives at least as long as the row that refers to it.
UBFFSMWallCorridorDrawingState::UBFFSMWallCorridorDrawingState()
	: Binder(UBFSpineDrawingTool::StaticClass(),
		  {
			  {EBFDrawingInput::Click, "UBFFSMCorridorDrawingState::HandleSelectClick", [this] { return IsLevelFocused(); }},
			  {EBFDrawingInput::BackOut, "UBFFSMCorridorDrawingState::HandleAbortAction", {}},
			  {EBFDrawingInput::CycleSide, {}, {}},
			  {EBFDrawingInput::ToggleConstraint, "UBFFSMCorridorDrawingState::HandleToggleConstraintMode", {}},
			  {EBFDrawingInput::FinishConstraint, "UBFFSMWallCorridorDrawingState::HandleFinishSetConstraints", {}},
			  {EBFDrawingInput::AxisLock, {}, {}},
		  })
{
	// Gives the assembly an instance id for a run entered without user data; an assembly from the
	// user data replaces it whole, id included.
	ProductAssembly.InstanceId = FGuid::NewGuid();
}

void UBFFSMWallCorridorDrawingState::BeforeActive()
{
	Super::BeforeActive();
	Binder.Enter(this, NSLOCTEXT("Brackenfold", "CorridorDrawingTool", "Draw Corridor"), [this] {
		// User data of another type, or none, fails the cast and leaves ProductAssembly untouched.
		if (const auto* Data = Cast<UBFFSMAssemblyToolStateUserData>(UserData.Get()))
		{
			ProductAssembly = Data->Assembly;
		}
		if (UBFSpineDrawingTool* Tool = GetSpineTool())
		{
			Tool->RelevantVisibilityLayers = {EBFVisibilityLayerName::StructuralWalls, EBFVisibilityLayerName::NonstructuralWallFinishes};
			Tool->AssemblyType = EBFAssemblyType::WallAssembly;
		}
	});
}

void UBFFSMWallCorridorDrawingState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
	// Runs after UnbindInputs, when the tool events are already off, so ending the constraint
	// entry here cannot call this state's tool handlers.
	Binder.Run(this, EBFDrawingInput::FinishConstraint);
}

void UBFFSMWallCorridorDrawingState::BindInputs()
{
	Super::BindInputs();
	Binder.BindActions(this);
	Binder.BindToolEvents(this, &ThisClass::HandleRequestNewDrawable, &ThisClass::HandleToolFinished);
}

void UBFFSMWallCorridorDrawingState::UnbindInputs()
{
	Super::UnbindInputs();
	Binder.UnbindToolEvents(this);
}

// Null when the binder has no tool or its tool is not a spine tool, so callers check the result.
UBFSpineDrawingTool* UBFFSMWallCorridorDrawingState::GetSpineTool()
{
	return Cast<UBFSpineDrawingTool>(Binder.GetTool(this));
}

bool UBFFSMWallCorridorDrawingState::IsLevelFocused()
{
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* Focus = GetFocusManager();
	// The same test as in HandleRequestNewDrawable: the last object of the focus chain must itself
	// be a level, so a focused object below a level does not count.
	return Project != nullptr && Focus != nullptr && Cast<UBFLevelData>(Focus->GetFocusChain(Project).GetTipObject(Project)) != nullptr;
}

void UBFFSMWallCorridorDrawingState::HandleRequestNewDrawable(FBFCursorContext Context)
{
	(void)Context;
	UBFSpineDrawingTool* Tool = GetSpineTool();
	UBFDataOwner* Owner = GetDataOwner();
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* Focus = GetFocusManager();
	if (Tool == nullptr || Owner == nullptr || Project == nullptr || Focus == nullptr)
	{
		return;
	}
	// A drawing started without a level at the tip makes nothing.
	const UBFLevelData* Level = Cast<UBFLevelData>(Focus->GetFocusChain(Project).GetTipObject(Project));
	if (Level == nullptr)
	{
		return;
	}
	UBFKeyPlanData* KeyPlan = Level->KeyPlan;
	// A key is kept instead of a pointer because the key plan can disappear while the user draws.
	// A level without a key plan overwrites the key of an earlier drawing with an empty one, and
	// HandleToolFinished then adds no bay.
	CorridorKeyPlan = KeyPlan != nullptr ? FBFDataObjectKey(KeyPlan) : FBFDataObjectKey();
	if (Owner->ProjectHistory != nullptr)
	{
		// The undo step is taken as the drawing starts, while the key plan does not yet hold the
		// new bay.
		Owner->ProjectHistory->SaveStateBeforeModification(
			"Creating a new corridor spine", UBFSpineDrawingTool::StaticClass(), Project, KeyPlan, true);
	}
	if (const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this))
	{
		// Must be set before BeginDrawing, so that the drawing starts at the corridor width;
		// without tuneables the tool keeps the half width it has.
		Tool->HalfWidth = Tuneables->SpineDefaults.CorridorHalfWidth;
	}
	Tool->BeginDrawing(Tool->GetFocusedPlaceable(), Tool->MakeDrawable());
}

void UBFFSMWallCorridorDrawingState::HandleToolFinished()
{
	UBFSpineDrawingTool* Tool = GetSpineTool();
	UBFProjectData* Project = GetProjectData();
	if (Tool != nullptr && Project != nullptr && CorridorKeyPlan.IsValid())
	{
		const std::vector<FVector2D> Outline = Tool->GetOutline();
		// Looks the key plan up again by its guid; one that was removed during the drawing is not
		// found, and no bay is made.
		auto* KeyPlan = Cast<UBFKeyPlanData>(BFDataUtils::FindObjectByGuid(Project, CorridorKeyPlan.GetGuid(), UBFKeyPlanData::StaticClass()));
		// A straight corridor outlined by 4 corners passes, while an outline of 3 points is
		// dropped.
		if (KeyPlan != nullptr && IsValid(KeyPlan) && Outline.size() > 3)
		{
			// Holds the batch open over the creation, the assembly and the insertion; it closes
			// with this block, before the state returns to its parent.
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			UBFPolyLineData* Bay = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), /*bClosed=*/true, Outline);
			if (auto* Role = Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent()))
			{
				Role->SetAssembly(ProductAssembly);
			}
			KeyPlan->KeyplanItems.Add(Bay);
			Bay->BindDataEvents(Project);
		}
	}
	// Reached on every path, so the state also ends when no bay could be made.
	ReturnFromChildState(nullptr);
}

IMPLEMENT_CLASS(UBFFSMWallCorridorDrawingState, "/Script/Brackenfold")
{
	Class.Property("CorridorType", &ThisClass::CorridorType);
	Class.Property("ProductAssembly", &ThisClass::ProductAssembly);
}
