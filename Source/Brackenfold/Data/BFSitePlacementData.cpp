#include "Source/Brackenfold/Data/BFSitePlacementData.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

#include <cmath>

namespace
{
constexpr double TransformTolerance = 0.0001;

bool NearlyEqualComponents(const FTransform& A, const FTransform& B)
{
	const FQuat& RotationA = A.Rotation;
	const FQuat& RotationB = B.Rotation;
	const bool bSameRotation = std::abs(RotationA.X - RotationB.X) <= TransformTolerance &&
		std::abs(RotationA.Y - RotationB.Y) <= TransformTolerance && std::abs(RotationA.Z - RotationB.Z) <= TransformTolerance &&
		std::abs(RotationA.W - RotationB.W) <= TransformTolerance;
	return bSameRotation && A.TranslationEquals(B, TransformTolerance) && A.Scale3DEquals(B, TransformTolerance);
}
}

UBFSitePlacementData::UBFSitePlacementData()
{
	OnChanged.SetName("UBFSitePlacementData::OnChanged");
	OnSiteTransformChanged.SetName("UBFSitePlacementData::OnSiteTransformChanged");
	OnPlaceableChanged.SetName("UBFSitePlacementData::OnPlaceableChanged");
}

void UBFSitePlacementData::SetTransform(const FTransform& NewTransform)
{
	if (NearlyEqualComponents(Transform, NewTransform))
	{
		return;
	}
	Transform = NewTransform;
	OnSiteTransformChanged.Broadcast("UBFSitePlacementData::SetTransform::OnSiteTransformChanged", this);
	OnPlaceableChanged.Broadcast("UBFSitePlacementData::SetTransform::OnPlaceableChanged", TScriptInterface<IBFPlaceableData>(this));
}

IMPLEMENT_CLASS(UBFSitePlacementData, "/Script/Brackenfold")
{
	Class.Interface<IBFPlaceableData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSnappableData>();
	Class.Property("SiteData", &ThisClass::SiteData);
	Class.Property("Transform", &ThisClass::Transform);
}
