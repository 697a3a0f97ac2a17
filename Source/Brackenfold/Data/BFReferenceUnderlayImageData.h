// UBFReferenceUnderlayImageData: an image laid under a site or key plan, with the scale its
// reference line gives and where it sits. When the project holds vector lines found in the image,
// their segments and end points are snap targets while the image layer is visible and editable.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <optional>
#include <vector>

class FJsonObject;
class UBFProjectData;

struct FBFSnapQuery;

class UBFReferenceUnderlayImageData : public UBFBaseDataObject, public IBFRestorableData, public IBFDeleteableData, public IBFSnappableData
{
	DECLARE_CLASS(UBFReferenceUnderlayImageData, UBFBaseDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	// Its owner deletes it.
	bool CanBeDeleted() const override { return false; }
	// Registers the image when the project does not hold it yet.
	void RestoreAfterHistoryStep(UBFProjectData* Project) override;

	// Both answer whether the image layer is visible and editable, records or not.
	bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const override;
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;

	// A point of the image's vector data (pixels) in the plan: centred on the picture, turned by
	// the rotation and scaled to centimetres; none while the scale is 0 or not finite.
	std::optional<FVector2D> ImageToPlan(const FVector2D& Pixel) const;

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
	// The same fields, read when the image is built from the document.
	void InitFromCrdt(const std::shared_ptr<BFSchema::referenceUnderlayImage>& Image);

private:
	// The vector segments, two points each, in the query's space; empty when the feature is off,
	// the project holds no vectors for the image or the image has no scale.
	std::vector<FVector2D> GatherVectorPoints(const FBFSnapQuery& Query) const;
};
