// The structural polyline states' answers and the frame polyline state's two hooks, which the wall
// polyline state inherits.
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMDeckPolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMWallPolylineDrawingState.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <cmath>

UClass* UBFFSMBasePolylineDrawingState::GetPolylineRoleClass() const
{
	BF_REPORT_FAILED_ASSERTION("Pure virtual not implemented (%s)", "UBFFSMBasePolylineDrawingState::GetPolylineRoleClass");
	return nullptr;
}

std::vector<EBFVisibilityLayerName> UBFFSMBasePolylineDrawingState::GetRelevantVisibilityLayers() const
{
	BF_REPORT_FAILED_ASSERTION("Pure virtual not implemented (%s)", "UBFFSMBasePolylineDrawingState::GetRelevantVisibilityLayers");
	return {};
}

UClass* UBFFSMDeckPolylineDrawingState::GetPolylineRoleClass() const
{
	return UBFDeckPartitionPolylineRole::StaticClass();
}

std::vector<EBFVisibilityLayerName> UBFFSMDeckPolylineDrawingState::GetRelevantVisibilityLayers() const
{
	return {EBFVisibilityLayerName::StructuralSlab};
}

UClass* UBFFSMFramePolylineDrawingState::GetPolylineRoleClass() const
{
	return UBFStructuralBayPolylineRole::StaticClass();
}

std::vector<EBFVisibilityLayerName> UBFFSMFramePolylineDrawingState::GetRelevantVisibilityLayers() const
{
	return {EBFVisibilityLayerName::StructuralSkeleton};
}

void UBFFSMFramePolylineDrawingState::OnAbortDrawing()
{
	UBFPolyLineData* Polyline = CurrentPolyline;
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
	Direction = SquaredLength > 9.99999993922529e-9 ? Direction / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0);
	// Single precision's 1e-4.
	constexpr double NearlyZero = 9.999999747378752e-05;
	if (std::abs(Direction.X) <= NearlyZero && std::abs(Direction.Y) <= NearlyZero)
	{
		Direction = FVector2D(0.0, 1.0);
	}
	Role->BayHeading = Direction;
	Polyline->MarkAssetChanged();
}

void UBFFSMFramePolylineDrawingState::OnPolylineCreated(UBFPolyLineData* NewPolyline)
{
	auto* Role = NewPolyline != nullptr ? Cast<UBFStructuralBayPolylineRole>(NewPolyline->GetRoleComponent()) : nullptr;
	if (Role != nullptr)
	{
		Role->SetAssembly(CurrentDrawingAssembly);
	}
}

std::vector<EBFVisibilityLayerName> UBFFSMWallPolylineDrawingState::GetRelevantVisibilityLayers() const
{
	return {EBFVisibilityLayerName::StructuralWalls};
}

IMPLEMENT_CLASS(UBFFSMBasePolylineDrawingState, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
	Class.Property("CurrentPolyline", &ThisClass::CurrentPolyline, CPF_Protected);
}

IMPLEMENT_CLASS(UBFFSMDeckPolylineDrawingState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMFramePolylineDrawingState, "/Script/Brackenfold")
{
	Class.Property("CurrentDrawingAssembly", &ThisClass::CurrentDrawingAssembly, CPF_Protected);
}

IMPLEMENT_CLASS(UBFFSMWallPolylineDrawingState, "/Script/Brackenfold")
{
}
