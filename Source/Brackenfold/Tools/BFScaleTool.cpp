/*
 * Runs the scale gesture in states: 1 places the origin, its inference point and a two-node length
 * measure, 3 adds the scaling directions, and 0 drops the operation. States 1 and 3 do their work
 * only while a TransformOperation exists. ReferencePoint is held in the focused placeable's local
 * space, while the operation's origin is not, so the two must be brought into one space before
 * they are combined.
 */
#include "Source/Brackenfold/Tools/BFScaleTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Tools/BFTransformOperationSteps.h"

#include <cmath>

// While an operation exists its origin supplies the plane point, whatever the focus. Without one
// there is no override.
std::optional<FBFSnapOrigin> UBFScaleTool::GetPlanePointOverride(bool bFocusIsLevel) const
{
	(void)bFocusIsLevel;
	if (TransformOperation == nullptr)
	{
		return std::nullopt;
	}
	return FBFSnapOrigin{TransformOperation->OriginContext.GetEffectivePoint(), false};
}

void UBFScaleTool::SetScaleOrigin(const FBFCursorContext& Context, bool bUseSnappedPoint)
{
	// The returned keys are not needed here, just whether the gesture began.
	if (StartGesture(Context, bUseSnappedPoint, "Scaling - set scale origin", "Scaling"))
	{
		SetToolState(1);
	}
}

void UBFScaleTool::UpdateReferencePoint(const FBFCursorContext& Context)
{
	ReferencePoint = Context.GetEffectivePoint().GetInLocalSpace(GetFocusedPlaceable());
	// The measure helper gets the context's own point, not the local one stored above, as it does
	// in PerformScale.
	BFTransformOperationSteps::SetMeasureNode(*this, LengthMeasureData, 1, Context.GetEffectivePoint(), "Updating scale tool reference point");
}

void UBFScaleTool::SetToolState(int32 NewState)
{
	ToolState = NewState;
	if (NewState == 0)
	{
		TransformOperation.reset();
		BFTransformOperationSteps::EndTransforming(*this);
		return;
	}
	if (TransformOperation == nullptr || (NewState != 1 && NewState != 3))
	{
		return;
	}
	const FBFPlanePoint Origin = TransformOperation->OriginContext.GetEffectivePoint();
	UBFDesignCanvas* Canvas = GetDesignCanvas();
	if (NewState == 1)
	{
		BFTransformOperationSteps::RemoveInferencePoint(*this, InferencePoint);
		// No directions yet: they depend on the reference, which is still to be chosen.
		InferencePoint = Canvas != nullptr ? Canvas->AddInferencePoint(Origin, {}, /*bTransient=*/false) : nullptr;
		UpdateReferencePoint(TransformOperation->OriginContext);
		if (LengthMeasureData == nullptr)
		{
			const FBFPlanePoint LocalOrigin = Origin.GetInLocalSpace(GetFocusedPlaceable());
			// Both nodes start on the origin, giving a length of zero. Node 0 stays there as the
			// fixed end, and the reference and then the cursor move node 1.
			LengthMeasureData = BFTransformOperationSteps::CreateMeasure(
				*this, UBFLengthMeasurePolylineRole::StaticClass(), "Scale Tool Length", LocalOrigin, {LocalOrigin.Point2D, LocalOrigin.Point2D});
			const std::shared_ptr<FBFOverlayManager> Overlays = BFTransformOperationSteps::GetOverlayManager();
			if (LengthMeasureData != nullptr && Overlays != nullptr)
			{
				// Held weakly because the overlay may outlive the measure. A late commit then
				// finds no role and leaves the operation alone.
				TWeakObjectPtr<UBFPolyLineData> Measure(LengthMeasureData.Get());
				Overlays->AddOverlaysForPolyline(LengthMeasureData, this, [this, Measure]() {
					const UBFPolyLineData* Committed = Measure.Get();
					const auto* Role = Committed != nullptr ? Cast<UBFLengthMeasurePolylineRole>(Committed->GetRoleComponent()) : nullptr;
					if (Role != nullptr && TransformOperation != nullptr)
					{
						// Flag, length and reference are set together, so the operation has the
						// point that the typed length belongs to. That reference is in local
						// space, like ReferencePoint itself.
						TransformOperation->bUseTypedLength = true;
						TransformOperation->TypedLength = Role->Distance;
						TransformOperation->TypedReferencePoint = ReferencePoint;
					}
				});
			}
		}
		return;
	}
	BFTransformOperationSteps::BeginTransforming(*this);
	UBFSelectionData* Selection = GetSelectionData();
	std::vector<FVector2D> Directions = Selection != nullptr ? Selection->GetSelectionDirections() : std::vector<FVector2D>{};
	if (Selection != nullptr)
	{
		Selection->IgnoreSelectedSubObjects();
	}
	// The reference returns to parent space before the subtraction. Mixing the spaces would bend
	// the direction whenever the placeable is moved or turned.
	const FVector2D Step = ReferencePoint.GetInParentSpace(GetFocusedPlaceable()).Point2D - Origin.Point2D;
	const double SquaredLength = Step.SizeSquared();
	// Turns the step into a unit vector: origin (2, 1) and reference (5, 5) give a step of (3, 4),
	// a squared length of 25 and the direction (0.6, 0.8). The limit applies to the squared
	// length, so a step shorter than about 0.0001 adds a zero vector instead of dividing by almost
	// nothing.
	Directions.push_back(SquaredLength > 9.99999993922529e-9 ? Step / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0));
	// The point from state 1 has no directions, so it is replaced by one that carries the
	// selection's directions and the reference direction.
	BFTransformOperationSteps::RemoveInferencePoint(*this, InferencePoint);
	InferencePoint = Canvas != nullptr ? Canvas->AddInferencePoint(Origin, Directions, /*bTransient=*/false) : nullptr;
}

void UBFScaleTool::PerformScale(const FBFCursorContext& Context)
{
	if (TransformOperation == nullptr || !FBFVisibilityManager::AreObjectsEditable(TransformOperation->GetTargetObjects()))
	{
		return;
	}
	const FBFEventContext Event("Performing scale");
	TransformOperation->ScaleTo(GetToolsManager(), Context, 1);
	// Node 1 shows the point that was applied, which need not be where the cursor is.
	BFTransformOperationSteps::SetMeasureNode(*this, LengthMeasureData, 1, TransformOperation->LastAppliedPoint, "Performing scale");
}

IMPLEMENT_CLASS(UBFScaleTool, "/Script/Brackenfold")
{
	Class.Interface<IBFKeyPlanEffectingTool>();
	Class.Property("LengthMeasureData", &ThisClass::LengthMeasureData, CPF_Protected | CPF_Transient);
	Class.Property("InferencePoint", &ThisClass::InferencePoint, CPF_Protected | CPF_Transient);
}
