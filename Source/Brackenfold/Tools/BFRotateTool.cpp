/*
 * Runs the rotate gesture as a state machine over one TransformOperation. State 1 places the
 * origin, its inference point and the angle measure, state 3 starts the turning, and state 0 drops
 * the operation. The measure's three nodes are the reference arm, the origin and the cursor arm,
 * in that order. An angle typed into the measure reaches the operation through an overlay
 * callback.
 */
#include "Source/Brackenfold/Tools/BFRotateTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Tools/BFTransformOperationSteps.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
// The heading of a single selected bay node, with SinglePointDrivers.
std::optional<FVector2D> SelectedBayHeading(const std::vector<FBFSelectionKey>& Keys)
{
	// Several selected keys give no heading, even when each of them is a bay node.
	if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SinglePointDrivers) || Keys.size() != 1)
	{
		return std::nullopt;
	}
	const FBFSelectionKey& Key = Keys.front();
	const auto* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
	// The key must name one node: a second sub-object would make it a segment, which has no
	// heading here.
	if (Polyline == nullptr || Cast<UBFNodeData>(Key.SubObject1.Get()) == nullptr || Key.SubObject2 != nullptr)
	{
		return std::nullopt;
	}
	const auto* Bay = Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent());
	return Bay != nullptr ? std::optional(Bay->BayHeading) : std::nullopt;
}
}

void UBFRotateTool::StartUsingTool(const FBFCursorContext& Context)
{
	UBFPivotTransformTool::StartUsingTool(Context);
	// A heading left from an earlier gesture would otherwise guide the next one.
	HeadingDirection.reset();
}

void UBFRotateTool::SetRotationOrigin(const FBFCursorContext& Context, bool bUseSnappedPoint)
{
	if (const std::optional<std::vector<FBFSelectionKey>> Keys = StartGesture(Context, bUseSnappedPoint, "Rotating - set rotation origin", "Rotating"))
	{
		// Stored before state 1 is entered, because that state reads it to build the inference
		// directions.
		HeadingDirection = SelectedBayHeading(*Keys);
		SetToolState(1);
	}
}

void UBFRotateTool::UpdateReferencePoint(const FBFCursorContext& Context)
{
	// Kept as the context gives it, without conversion to local space. Node 2 follows it while the
	// reference is being chosen, and state 3 later puts node 0 on it.
	ReferencePoint = Context.GetEffectivePoint();
	BFTransformOperationSteps::SetMeasureNode(*this, AngleMeasureData, 2, ReferencePoint, "Rotate tool: Updating reference point");
}

void UBFRotateTool::SetToolState(int32 NewState)
{
	// The number is recorded even when nothing else happens, as for a state other than 0, 1 and 3
	// or when there is no operation.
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
	// The inference point takes Origin as it is, but the measure's nodes are created in the
	// focused placeable's local space.
	const FBFPlanePoint LocalOrigin = Origin.GetInLocalSpace(GetFocusedPlaceable());
	if (NewState == 1)
	{
		std::vector<FVector2D> Directions;
		if (HeadingDirection && FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SinglePointDrivers))
		{
			Directions.push_back(*HeadingDirection);
		}
		// Entering state 1 again replaces the inference point instead of leaving a second one on
		// the canvas.
		BFTransformOperationSteps::RemoveInferencePoint(*this, InferencePoint);
		UBFDesignCanvas* Canvas = GetDesignCanvas();
		InferencePoint = Canvas != nullptr ? Canvas->AddInferencePoint(Origin, Directions, /*bTransient=*/false) : nullptr;
		// Starts the reference on the origin, so all three nodes of a new measure coincide until
		// the cursor moves.
		UpdateReferencePoint(TransformOperation->OriginContext);
		if (AngleMeasureData == nullptr)
		{
			const FVector2D LocalReference = ReferencePoint.GetInLocalSpace(GetFocusedPlaceable()).Point2D;
			AngleMeasureData = BFTransformOperationSteps::CreateMeasure(*this, UBFAngleMeasurePolylineRole::StaticClass(), "Rotate Tool Angle",
				LocalOrigin, {LocalOrigin.Point2D, LocalOrigin.Point2D, LocalReference});
			const std::shared_ptr<FBFOverlayManager> Overlays = BFTransformOperationSteps::GetOverlayManager();
			if (AngleMeasureData != nullptr && Overlays != nullptr)
			{
				// The callback holds the measure weakly, so a commit after the measure is gone
				// finds no role and changes nothing. A commit after state 0 finds no operation and
				// is ignored too.
				TWeakObjectPtr<UBFPolyLineData> Measure(AngleMeasureData.Get());
				Overlays->AddOverlaysForPolyline(AngleMeasureData, this, [this, Measure]() {
					const UBFPolyLineData* Committed = Measure.Get();
					const auto* Role = Committed != nullptr ? Cast<UBFAngleMeasurePolylineRole>(Committed->GetRoleComponent()) : nullptr;
					if (Role != nullptr && TransformOperation != nullptr)
					{
						TransformOperation->bUseTypedAngle = true;
						TransformOperation->TypedAngle = Role->Angle;
						TransformOperation->TypedReferencePoint = ReferencePoint;
					}
				});
			}
		}
		return;
	}
	// Just state 3 gets this far. With the origin at (0, 0), the reference at (10, 0) and the
	// cursor at (0, 10), nodes 0, 1 and 2 take those places as (10, 0), (0, 0), (0, 10) and the
	// arms enclose a right angle.
	BFTransformOperationSteps::BeginTransforming(*this);
	// The angle now reads from the reference arm through the origin to the cursor arm.
	BFTransformOperationSteps::SetMeasureNode(*this, AngleMeasureData, 0, ReferencePoint, "Rotate tool: Updating reference point");
	InferencePoint = PlaceTransformInferencePoint(InferencePoint, Origin, ReferencePoint);
}

void UBFRotateTool::PerformRotation(const FBFCursorContext& Context)
{
	if (TransformOperation == nullptr || !FBFVisibilityManager::AreObjectsEditable(TransformOperation->GetTargetObjects()))
	{
		return;
	}
	const FBFEventContext Event("Performing rotation");
	TransformOperation->RotateTo(GetToolsManager(), Context, 1);
	// The cursor arm goes to the point the operation last applied, not straight to the cursor, so
	// the measure agrees with the turned selection.
	BFTransformOperationSteps::SetMeasureNode(*this, AngleMeasureData, 2, TransformOperation->LastAppliedPoint, "Performing rotation");
}

IMPLEMENT_CLASS(UBFRotateTool, "/Script/Brackenfold")
{
	Class.Interface<IBFKeyPlanEffectingTool>();
	Class.Property("AngleMeasureData", &ThisClass::AngleMeasureData, CPF_Protected | CPF_Transient);
	Class.Property("InferencePoint", &ThisClass::InferencePoint, CPF_Protected | CPF_Transient);
}
