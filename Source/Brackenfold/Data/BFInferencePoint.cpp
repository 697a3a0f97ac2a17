#include "Source/Brackenfold/Data/BFInferencePoint.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

UBFInferencePoint::UBFInferencePoint()
{
	OnChanged.SetName("UBFInferencePoint::OnChanged");
	OnInferencePointChanged.SetName("UBFInferencePoint::OnInferencePointChanged");
	OnInferencePointRemoved.SetName("UBFInferencePoint::OnInferencePointRemoved");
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
