/*
 * Keeps an inference point's transform and its own directions, passing over changes that are too
 * small to count. Neither setter raises an event or touches UnifiedForwardVectors, so a caller
 * that needs listeners told or the canvas-wide directions renewed has to see to that itself.
 */
#include "Source/Brackenfold/Data/BFInferencePoint.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

namespace
{
	// About 1.009 degrees.
	constexpr float SameDirectionThreshold = 0.999845f;
	// Compared as single precision, as every coordinate of the model.
	constexpr double TransformTolerance = 1e-4f;
}

UBFInferencePoint::UBFInferencePoint()
{
	OnChanged.SetName("UBFInferencePoint::OnChanged");
	OnInferencePointChanged.SetName("UBFInferencePoint::OnInferencePointChanged");
	OnInferencePointRemoved.SetName("UBFInferencePoint::OnInferencePointRemoved");
}

bool UBFInferencePoint::AreSameDirection(const FVector2D& A, const FVector2D& B)
{
	return BFUtils2D::AreDirectionsParallel(A, B, SameDirectionThreshold);
}

void UBFInferencePoint::SetTransform(const FTransform& NewTransform)
{
	// The comparison is with the stored transform, so small steps add up: of two moves by 0.00006
	// along one axis the first is ignored, while the second lies 0.00012 away and is stored.
	if (Transform.Equals(NewTransform, TransformTolerance))
	{
		return;
	}
	Transform = NewTransform;
}

void UBFInferencePoint::AddForwardVectors(std::vector<FVector2D> Directions)
{
	if (ForwardVectors.IsEmpty())
	{
		ForwardVectors.Append(Directions);
		return;
	}
	// The given directions are checked against the point's, not against each other.
	TSet<FVector2D> New;
	// For a point that has (1, 0), a given (-1, 0) is dropped as parallel, while (0, 1) and (0,
	// -1) both enter, since neither is parallel to (1, 0).
	for (const FVector2D& Direction : Directions)
	{
		bool bKnown = false;
		for (const FVector2D& Existing : ForwardVectors)
		{
			bKnown = bKnown || AreSameDirection(Direction, Existing);
		}
		if (!bKnown)
		{
			New.Add(Direction);
		}
	}
	ForwardVectors.Append(New);
}

IMPLEMENT_CLASS(UBFInferencePoint, "/Script/Brackenfold")
{
	Class.Interface<IBFPlaceableData>();
	Class.Interface<IBFSnappableData>();
	Class.Property("Transform", &ThisClass::Transform);
	Class.Property("UnifiedForwardVectors", &ThisClass::UnifiedForwardVectors);
	Class.Property("bTransient", &ThisClass::bTransient);
	Class.Property("ForwardVectors", &ThisClass::ForwardVectors, CPF_NativeAccessSpecifierProtected);
}
