// The stamp's keys (alignment, mode) and its width and depth input through a dimension polyline
// whose values the page edits, confirms or drops.
#include "Source/Brackenfold/Tools/BFStampTool.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

#include <cmath>

// Does nothing while the dimension polyline is open. In mode 0 each call adds a quarter turn; in
// the other modes it switches between modes 1 and 2.
void UBFStampTool::ChangeStampAlignment()
{
	if (CurrentStampDimensionsData != nullptr)
	{
		return;
	}
	const FBFEventContext Event("Change stamp alignment");
	if (StampMode == 0)
	{
		bHasPreviousAngle = false;
		// The remainder keeps the count in 0 to 3, so a fourth press, (3 + 1) % 4, returns to 0.
		// ComputeStampPolygon multiplies the count by 90 degrees.
		QuarterTurns = static_cast<uint8>((QuarterTurns + 1) % 4);
	}
	else
	{
		StampMode = StampMode == 1 ? 2 : 1;
	}
	// The cursor has not moved, so the last context is replayed, forced, to show the new
	// alignment.
	UpdateStamp(LastCursorContext, /*bForce=*/true);
}

void UBFStampTool::ChangeStampMode()
{
	if (CurrentStampDimensionsData != nullptr)
	{
		return;
	}
	const FBFEventContext Event("Change stamp mode");
	if (StampMode == 0)
	{
		// ComputeStampPolygon turns by StampRotation in mode 0 and by DragAngle otherwise; copying
		// one into the other keeps the stamp from jumping when the mode changes.
		DragAngle = StampRotation;
		StampMode = 2;
	}
	else
	{
		StampMode = 0;
	}
	UpdateStamp(LastCursorContext, /*bForce=*/true);
}

// The first call builds the dimension polyline over the placed stamp and hooks up its edits; a
// call while one is open only asks for the input focus again.
void UBFStampTool::ConstrainStampSize()
{
	if (!SetStampPointsFunc.IsBound())
	{
		return;
	}
	const std::shared_ptr<FBFOverlayManager> Overlays = BFInitializedSingleton<FBFOverlayManager>::Pin();
	if (CurrentStampDimensionsData == nullptr)
	{
		const FBFEventContext Event("Constrain stamp size");
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		// Saved before an edit can change the footprint, because RollbackStampConstraints puts
		// these points back.
		PreviousStampPositions = GetStampPoints();
		FPoints Placed;
		// The validity result is not needed here, since sizes may be typed anywhere. An unusable
		// footprint leaves the list empty, and the loop below then moves no node.
		ComputeStampPolygon(Placed);
		const UBFDesignCanvas* Canvas = GetDesignCanvas();
		const UBFLevelData* Level = GetFocusedLevel();
		const float Z = (Canvas != nullptr ? Canvas->CanvasSelectionPlaneZ : 0.0f) + (IsTopOfLevel() && Level != nullptr ? Level->GetLevelHeight() : 0.0f);
		CurrentStampDimensionsData = CreateAnnotationPolyline(
			GetAnnotationOuter(), UBFDepthWidthMeasurePolylineRole::StaticClass(), "Set Stamp Dimensions",
			[&Placed, Z](UBFPolyLineData* Polyline) {
				const FNodes& Nodes = Polyline->GetNodes();
				for (size_t Index = 0; Index < Nodes.size() && Index < Placed.size(); ++Index)
				{
					Nodes[Index]->SetNodeCoords(Placed[Index]);
				}
				if (auto* Role = Cast<UBFDepthWidthMeasurePolylineRole>(Polyline->GetRoleComponent()))
				{
					Role->ZHeight = Z;
				}
			},
			/*bIgnored=*/true);
		if (CurrentStampDimensionsData != nullptr && Overlays != nullptr)
		{
			// The overlay's callback can outlive the polyline, so it holds a weak pointer and does
			// nothing once that is empty.
			const TWeakObjectPtr<UBFPolyLineData> Dimensions(CurrentStampDimensionsData.Get());
			Overlays->AddOverlaysForPolyline(CurrentStampDimensionsData, this, [this, Dimensions]() {
				const UBFPolyLineData* Edited = Dimensions.Get();
				const auto* Role = Edited != nullptr ? Cast<UBFDepthWidthMeasurePolylineRole>(Edited->GetRoleComponent()) : nullptr;
				if (Role != nullptr)
				{
					const FBFChangeBrokerBatchScope EditBatch(GetChangeBroker());
					SetStampDimensions(Role->Depth, Role->Width);
				}
			});
		}
	}
	if (CurrentStampDimensionsData != nullptr && Overlays != nullptr)
	{
		Overlays->RequestUiFocus(CurrentStampDimensionsData);
	}
}

// Applies the typed size in two events: the first removes the dimension polyline, the second sets
// the footprint. Without a matching role both values stay 0, which ReplaceStampPoints refuses.
void UBFStampTool::ConfirmStampConstraints()
{
	if (CurrentStampDimensionsData != nullptr)
	{
		float Depth = 0.0f;
		float Width = 0.0f;
		{
			const FBFEventContext Event("Confirm changes from setting constraints for stamp");
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			if (const auto* Role = Cast<UBFDepthWidthMeasurePolylineRole>(CurrentStampDimensionsData->GetRoleComponent()))
			{
				// Copied out before ForgetObject marks the polyline for deletion.
				Depth = Role->Depth;
				Width = Role->Width;
			}
			ForgetObject(CurrentStampDimensionsData);
			CurrentStampDimensionsData = nullptr;
		}
		const FBFEventContext Event("Setting new stamp width and deth values");
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		SetStampDimensions(Depth, Width);
	}
	StampMode = 0;
}

// Drops the dimension polyline and then restores the footprint saved when it was opened, undoing
// the sizes applied live during editing.
void UBFStampTool::RollbackStampConstraints()
{
	if (CurrentStampDimensionsData != nullptr)
	{
		{
			const FBFEventContext Event("Remove old stamp dimension data");
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			ForgetObject(CurrentStampDimensionsData);
			CurrentStampDimensionsData = nullptr;
		}
		const FBFEventContext Event("Rollback changes from setting constraints for stamp");
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		ReplaceStampPoints(PreviousStampPositions);
	}
	StampMode = 0;
}

// Width runs along X and depth along Y from the origin: depth 2 and width 3 give (0,0), (3,0),
// (3,2), (0,2).
void UBFStampTool::SetStampDimensions(float Depth, float Width)
{
	const double D = Depth;
	const double W = Width;
	ReplaceStampPoints({{0.0, 0.0}, {W, 0.0}, {W, D}, {0.0, D}});
}

void UBFStampTool::ReplaceStampPoints(const FPoints& Points)
{
	// A typed size of zero (or one too large to stamp) leaves the footprint as it was.
	if (!SetStampPointsFunc.IsBound() || !IsUsableFootprint(Points))
	{
		return;
	}
	if (GetPreviewPolyline() != nullptr)
	{
		// The preview was built from the old points, so it goes before the new ones are set; the
		// forced update afterwards works from the new footprint.
		RemovePreview();
	}
	SetStampPointsFunc.Execute(Points);
	UpdateStamp(LastCursorContext, /*bForce=*/true);
}
