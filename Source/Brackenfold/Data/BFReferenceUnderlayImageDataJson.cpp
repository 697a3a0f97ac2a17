// The underlay image's JSON form.
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"

#include "Source/Brackenfold/Data/BFJsonFormFields.h"

std::shared_ptr<FJsonObject> UBFReferenceUnderlayImageData::GetJSONObject() const
{
	// The base class supplies the object and the image adds its fields to it, so one flat object
	// carries both.
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	// Digits writes the GUID as 32 hexadecimal characters without hyphens or braces.
	Json->SetStringField("assetGuid", ImageAsssetId.ToString(EGuidFormats::Digits));
	// A JSON number is held as a double, which represents every uint32 exactly.
	Json->SetNumberField("height", Height);
	Json->SetNumberField("width", Width);
	Json->SetNumberField("pixelsPerMeter", PixelsPerMeter);
	Json->SetNumberField("rotationAngle", RotationAngle);
	Json->SetNumberField("originX", Origin.X);
	Json->SetNumberField("originY", Origin.Y);
	// Each end of the reference line becomes two plain numbers, which InitFromJSONObject pairs
	// again under the same names.
	Json->SetNumberField("scalePointX1", ScaleReferenceLineStart.X);
	Json->SetNumberField("scalePointY1", ScaleReferenceLineStart.Y);
	Json->SetNumberField("scalePointX2", ScaleReferenceLineEnd.X);
	Json->SetNumberField("scalePointY2", ScaleReferenceLineEnd.Y);
	return Json;
}

void UBFReferenceUnderlayImageData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	// Runs before the null check, so the base class is handed a null object too; the image's own
	// fields then keep their values.
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	using namespace BFJsonFormFields;
	const FJsonObject& Json = *JsonObject;
	ImageAsssetId = ReadGuid(Json, "assetGuid");
	Height = ReadUInt32(Json, "height");
	Width = ReadUInt32(Json, "width");
	PixelsPerMeter = ReadNumber(Json, "pixelsPerMeter");
	RotationAngle = ReadNumber(Json, "rotationAngle");
	Origin = FVector2D(ReadNumber(Json, "OriginX"), ReadNumber(Json, "OriginY"));
	ScaleReferenceLineStart = FVector2D(ReadNumber(Json, "scalePointX1"), ReadNumber(Json, "scalePointY1"));
	ScaleReferenceLineEnd = FVector2D(ReadNumber(Json, "scalePointX2"), ReadNumber(Json, "scalePointY2"));
}
