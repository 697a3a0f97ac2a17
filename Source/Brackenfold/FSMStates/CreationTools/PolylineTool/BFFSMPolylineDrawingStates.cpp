// The structural polyline states' entries and answers, and the frame polyline state's two hooks,
// which the wall polyline state inherits.
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMDeckPolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMWallPolylineDrawingState.h"
#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <cmath>

// A concrete state has to override this. The base reports a failed assertion and then answers
// null, so a caller gets no role class from it.
UClass* UBFFSMBasePolylineDrawingState::GetPolylineRoleClass() const
{
	BF_REPORT_FAILED_ASSERTION("Pure virtual not implemented (%s)", "UBFFSMBasePolylineDrawingState::GetPolylineRoleClass");
	return nullptr;
}

// Like the role class, this is left to the concrete state; the base reports and answers an empty
// list, which names no layer at all.
std::vector<EBFVisibilityLayerName> UBFFSMBasePolylineDrawingState::GetRelevantVisibilityLayers() const
{
	BF_REPORT_FAILED_ASSERTION("Pure virtual not implemented (%s)", "UBFFSMBasePolylineDrawingState::GetRelevantVisibilityLayers");
	return {};
}

void UBFFSMDeckPolylineDrawingState::BeforeActive()
{
	EnterWithAssemblyType(EBFAssemblyType::DeckAssembly);
}

UClass* UBFFSMDeckPolylineDrawingState::GetPolylineRoleClass() const
{
	return UBFDeckPartitionPolylineRole::StaticClass();
}

std::vector<EBFVisibilityLayerName> UBFFSMDeckPolylineDrawingState::GetRelevantVisibilityLayers() const
{
	return {EBFVisibilityLayerName::StructuralSlab};
}

// The fresh instance id is made once per state object, not once per activation. It stays in use
// until BindInputs replaces the whole assembly.
UBFFSMFramePolylineDrawingState::UBFFSMFramePolylineDrawingState()
{
	CurrentDrawingAssembly.InstanceId = FGuid::NewGuid();
}

void UBFFSMFramePolylineDrawingState::BeforeActive()
{
	EnterWithAssemblyType(EBFAssemblyType::FrameAssembly);
}

void UBFFSMFramePolylineDrawingState::BindInputs()
{
	Super::BindInputs();
	// Absent user data, or data of another type, casts to null. CurrentDrawingAssembly then keeps
	// its earlier value, which may come from a previous activation because the machine reuses the
	// state object.
	if (const auto* Data = Cast<UBFFSMAssemblyToolStateUserData>(UserData.Get()))
	{
		CurrentDrawingAssembly = Data->Assembly;
	}
}

UClass* UBFFSMFramePolylineDrawingState::GetPolylineRoleClass() const
{
	return UBFStructuralBayPolylineRole::StaticClass();
}

std::vector<EBFVisibilityLayerName> UBFFSMFramePolylineDrawingState::GetRelevantVisibilityLayers() const
{
	return {EBFVisibilityLayerName::StructuralSkeleton};
}

// Sets the bay's heading to the unit vector from the first node to the second; later nodes have no
// influence. With nodes at (0, 0) and (300, 400) the squared length is 250000, the length 500 and
// the heading (0.6, 0.8).
void UBFFSMFramePolylineDrawingState::FinalizePolyline()
{
	UBFPolyLineData* Polyline = CurrentPolyline;
	// The size test must come before the two index reads, since a polyline with one node has no
	// element 1.
	if (Polyline == nullptr || Polyline->GetNodes().size() < 2 || Polyline->GetNodes()[0] == nullptr || Polyline->GetNodes()[1] == nullptr)
	{
		return;
	}
	auto* Role = Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent());
	if (Role == nullptr)
	{
		return;
	}
	FVector2D Direction = Polyline->GetNodes()[1]->GetNodeCoords() - Polyline->GetNodes()[0]->GetNodeCoords();
	const double SquaredLength = Direction.X * Direction.X + Direction.Y * Direction.Y;
	// The limit applies to the squared length, so it stands for a length of about 1e-4. At or
	// below it the result is the zero vector, which avoids dividing by zero when both nodes
	// coincide.
	Direction = SquaredLength > 9.99999993922529e-9 ? Direction / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0);
	// Single precision's 1e-4.
	constexpr double NearlyZero = 9.999999747378752e-05;
	// Direction is now either about one unit long or exactly zero. A unit vector has a component
	// of at least about 0.7, so only the zero vector passes this test, and the role still gets a
	// usable heading along positive Y.
	if (std::abs(Direction.X) <= NearlyZero && std::abs(Direction.Y) <= NearlyZero)
	{
		Direction = FVector2D(0.0, 1.0);
	}
	Role->BayHeading = Direction;
	Polyline->MarkAssetChanged();
}

// Gives the new polyline's role the assembly being drawn. A null polyline, or one whose role is
// not a structural bay, is left untouched.
void UBFFSMFramePolylineDrawingState::InitializePolyline(UBFPolyLineData* NewPolyline)
{
	auto* Role = NewPolyline != nullptr ? Cast<UBFStructuralBayPolylineRole>(NewPolyline->GetRoleComponent()) : nullptr;
	if (Role != nullptr)
	{
		Role->SetAssembly(CurrentDrawingAssembly);
	}
}

void UBFFSMWallPolylineDrawingState::BeforeActive()
{
	// As a frame state first, then the walls' own assembly type.
	Super::BeforeActive();
	// Without a tool there is nothing to write the wall type to, and only the frame state's entry
	// has run.
	if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
	{
		Tool->AssemblyType = EBFAssemblyType::WallAssembly;
	}
}

std::vector<EBFVisibilityLayerName> UBFFSMWallPolylineDrawingState::GetRelevantVisibilityLayers() const
{
	return {EBFVisibilityLayerName::StructuralWalls};
}

IMPLEMENT_CLASS(UBFFSMBasePolylineDrawingState, "/Script/Brackenfold")
{
	// UFSM::CreateState tests this flag before it makes a state, so a request for the base class
	// itself yields no object.
	Class.Flags(CLASS_Abstract);
	Class.Property("CurrentPolyline", &ThisClass::CurrentPolyline, CPF_Transient);
}

IMPLEMENT_CLASS(UBFFSMDeckPolylineDrawingState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMFramePolylineDrawingState, "/Script/Brackenfold")
{
	Class.Property("CurrentDrawingAssembly", &ThisClass::CurrentDrawingAssembly);
}

IMPLEMENT_CLASS(UBFFSMWallPolylineDrawingState, "/Script/Brackenfold")
{
}
