#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFReferenceUnderlayImageData, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFSnappableData>();
	Class.Property("Height", &ThisClass::Height);
	Class.Property("Width", &ThisClass::Width);
	Class.Property("PixelsPerMeter", &ThisClass::PixelsPerMeter);
	Class.Property("RotationAngle", &ThisClass::RotationAngle);
	Class.Property("Origin", &ThisClass::Origin);
	Class.Property("ScaleReferenceLineStart", &ThisClass::ScaleReferenceLineStart);
	Class.Property("ScaleReferenceLineEnd", &ThisClass::ScaleReferenceLineEnd);
	Class.Property("ImageAsssetId", &ThisClass::ImageAsssetId);
}
