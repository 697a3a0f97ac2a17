// ABFInferencePointActor: shows one inference point of the design canvas. While the tools manager
// shows a snap position, it draws the point and a long dashed line from it towards that position
// along the nearest of the directions of the segments the point was snapped to.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"

#include <vector>

class UBFInferencePoint;
struct FBFSnappableLineSegment;

class ABFInferencePointActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFInferencePointActor, ABFBaseDataActor)

public:
	ABFInferencePointActor();

	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;

	// Queues the point and its inference line for this frame; nothing without a snap position.
	void DrawInference() const;

	void HandleSnapWidgetShown(const FVector& Position);
	void HandleSnapWidgetRemoved();
	// A direction parallel to one kept already is not added again.
	void HandleSnappedToLineSegment(const FBFSnappableLineSegment& Segment);
	// Drops every kept direction parallel to the segment.
	void HandleUnsnappedFromLineSegment(const FBFSnappableLineSegment& Segment);

	TObjectPtr<USceneComponent> RootSceneComponent;
	TObjectPtr<UBFInferencePoint> InferencePoint;
	bool bForeground = true;
	std::vector<FVector2D> InferenceDirections;
	FVector SnapLocation = FVector::ZeroVector;
	bool bHasSnapLocation = false;
	bool bHighlighted = false;
};
