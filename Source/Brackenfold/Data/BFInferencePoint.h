// UBFInferencePoint: a point on a canvas that snapping infers from, with the forward directions
// that meet there.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"

class UBFInferencePoint : public UBFBaseDataObject, public IBFPlaceableData, public IBFSnappableData
{
	DECLARE_CLASS(UBFInferencePoint, UBFBaseDataObject)

public:
	UBFInferencePoint();

	FTransform GetTransform() const override { return Transform; }

	FTransform Transform;
	TSet<FVector2D> UnifiedForwardVectors;
	bool bTransient = true;

	TBFNamedEvent<UBFInferencePoint*> OnInferencePointChanged;
	TBFNamedEvent<UBFInferencePoint*> OnInferencePointRemoved;

protected:
	TSet<FVector2D> ForwardVectors;
};
