// UBFInferencePoint: a reference point that tools put on a design canvas: a location with a set of
// directions. Snapping offers lines through it along every direction that any point of its canvas
// has (UnifiedForwardVectors) and at right angles to them. Transient points are pruned by the
// canvas so that only the newest few stay; lasting ones stay until removed.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"

#include <vector>

class UBFInferencePoint : public UBFBaseDataObject, public IBFPlaceableData, public IBFSnappableData
{
	DECLARE_CLASS(UBFInferencePoint, UBFBaseDataObject)

public:
	UBFInferencePoint();

	// Two directions count as the same when they are parallel within about one degree, either way.
	static bool AreSameDirection(const FVector2D& A, const FVector2D& B);

	FTransform GetTransform() const override { return Transform; }
	// Ignored when every component lies within 1e-4 of the stored one; no event either way.
	void SetTransform(const FTransform& NewTransform) override;
	// Lines through the point along each direction of its canvas and at right angles to it, where the
	// query's point lies within the snapping distance; in the point's own space.
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;

	// The first directions are taken as they are; later ones only when no direction of the point
	// counts as the same already.
	void AddForwardVectors(std::vector<FVector2D> Directions);
	const TSet<FVector2D>& GetForwardVectors() const { return ForwardVectors; }

	FTransform Transform;
	TSet<FVector2D> UnifiedForwardVectors;
	bool bTransient = true;

	TBFNamedEvent<UBFInferencePoint*> OnInferencePointChanged;
	TBFNamedEvent<UBFInferencePoint*> OnInferencePointRemoved;

protected:
	TSet<FVector2D> ForwardVectors;
};
