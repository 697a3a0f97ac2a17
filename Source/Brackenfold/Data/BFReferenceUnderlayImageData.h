// UBFReferenceUnderlayImageData: an image laid under a site or key plan, with the scale its
// reference line gives and where it sits.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>

class UBFReferenceUnderlayImageData : public UBFBaseDataObject, public IBFRestorableData, public IBFDeleteableData, public IBFSnappableData
{
	DECLARE_CLASS(UBFReferenceUnderlayImageData, UBFBaseDataObject)

public:
	uint32 Height = 0;
	uint32 Width = 0;
	double PixelsPerMeter = 0.0;
	double RotationAngle = 0.0;
	FVector2D Origin;
	FVector2D ScaleReferenceLineStart;
	FVector2D ScaleReferenceLineEnd;
	// The name, triple "s" included, is what stored projects carry.
	FGuid ImageAsssetId;

	// Takes every field of the document's image; the 32-bit floats are widened.
	void UpdateFromCrdt(const std::shared_ptr<BFSchema::referenceUnderlayImage>& Image);
};
