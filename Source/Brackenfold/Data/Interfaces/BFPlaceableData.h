// IBFPlaceableData: an object placed on a canvas with a transform (building and site placements,
// inference points). The placements broadcast OnPlaceableChanged after their transform event.
#pragma once

#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Interface.h"
#include "Platform/Object/Pointers/ScriptInterface.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

class IBFPlaceableData;

class UBFPlaceableData : public UInterface
{
	DECLARE_CLASS(UBFPlaceableData, UInterface)
};

class IBFPlaceableData
{
	DECLARE_INTERFACE(IBFPlaceableData, UBFPlaceableData)

public:
	// An invalid box at the origin unless the object knows better.
	virtual FBox2D GetLocalBounds() const { return FBox2D(); }
	virtual FTransform GetTransform() const { return FTransform(); }
	virtual void SetTransform(const FTransform& Transform) { (void)Transform; }

	// Scale, rotation, then translation of the placement.
	FVector2D TransformPointToCanvas(const FVector2D& Point) const;
	// Translation, rotation, then scale undone; a scale component of at most 1e-8 in magnitude
	// gives 0 for its coordinate.
	FVector2D InverseTransformPointFromCanvas(const FVector2D& Point) const;

	TBFNamedEvent<TScriptInterface<IBFPlaceableData>> OnPlaceableChanged;
};
