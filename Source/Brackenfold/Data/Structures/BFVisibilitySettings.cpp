// The visibility settings and the two records nested in them besides the layers.
#include "Source/Brackenfold/Data/Structures/BFVisibilitySettings.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Reads one record out of a field of the parent object. If the parent is null, or the field is
// missing or not an object, the record is left untouched, so what it held before the call decides
// the result.
void ReadNested(const std::shared_ptr<FJsonObject>& JsonObject, std::string_view Field, IBFSerializableLegacy& Record,
	UBFProjectData* Project)
{
	std::shared_ptr<FJsonObject> Nested;
	if (JsonObject && JsonObject->TryGetObjectField(Field, Nested) && Nested)
	{
		Record.InitFromJSONObject(Nested, Project);
	}
}
}

std::shared_ptr<FJsonObject> FBFOverlaySettings::GetJSONObject() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetBoolField("bOverlaysVisible", bOverlaysVisible);
	Json->SetBoolField("bGuidesVisible", bGuidesVisible);
	Json->SetBoolField("bDimensionsVisible", bDimensionsVisible);
	return Json;
}

void FBFOverlaySettings::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	(void)Project;
	if (JsonObject)
	{
		// Each call writes straight into the member, so a key that is absent leaves its flag as it
		// was.
		JsonObject->TryGetBoolField("bOverlaysVisible", bOverlaysVisible);
		JsonObject->TryGetBoolField("bGuidesVisible", bGuidesVisible);
		JsonObject->TryGetBoolField("bDimensionsVisible", bDimensionsVisible);
	}
}

std::shared_ptr<FJsonObject> FBFGridSnapSettings::GetJSONObject() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetNumberField("GridLineSpacing", GridLineSpacing);
	Json->SetNumberField("GridExtent", GridExtent);
	Json->SetNumberField("GridMajorInterval", GridMajorInterval);
	return Json;
}

void FBFGridSnapSettings::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	(void)Project;
	if (!JsonObject)
	{
		return;
	}
	// The page may send anything: integers saturate into their range, and a spacing that is not a
	// positive finite number, or a negative extent or interval, keeps the default, so that no grid
	// builder meets a grid it cannot draw. A key that is missing keeps its value.
	const FBFGridSnapSettings Defaults;
	// Presence is tested apart from validity because the two end differently: with a current
	// extent of 40, a missing GridExtent leaves 40, while -5 gives the default.
	if (JsonObject->TryGetField("GridLineSpacing") != nullptr)
	{
		const double Spacing = JsonObject->GetNumberField("GridLineSpacing");
		// The cap comes before the cast because converting a double beyond the range of float is
		// undefined; 1e300 becomes the largest float. Infinity and NaN fail isfinite, and 0 or -2
		// fail the sign test, so they give the default.
		GridLineSpacing = std::isfinite(Spacing) && Spacing > 0.0 ? static_cast<float>(std::min(Spacing, static_cast<double>(std::numeric_limits<float>::max())))
																   : Defaults.GridLineSpacing;
	}
	if (JsonObject->TryGetField("GridExtent") != nullptr)
	{
		const int32 Extent = JsonObject->GetIntegerField("GridExtent");
		// Zero is accepted here and for the interval below, unlike for the spacing.
		GridExtent = Extent >= 0 ? Extent : Defaults.GridExtent;
	}
	if (JsonObject->TryGetField("GridMajorInterval") != nullptr)
	{
		const int32 Interval = JsonObject->GetIntegerField("GridMajorInterval");
		GridMajorInterval = Interval >= 0 ? Interval : Defaults.GridMajorInterval;
	}
}

// Nests the JSON form of each of the three records under its own key. GravityVisualizationMode is
// neither written here nor read by InitFromJSONObject, which leaves it as it stands.
std::shared_ptr<FJsonObject> FBFVisibilitySettings::GetJSONObject() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetObjectField("GridSettings", GridSettings.GetJSONObject());
	Json->SetObjectField("OverlaySettings", OverlaySettings.GetJSONObject());
	Json->SetObjectField("VisibleLayers", VisibleLayers.GetJSONObject());
	return Json;
}

void FBFVisibilitySettings::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	// Grid and overlay settings are read in place, so fields the form leaves out keep their
	// current values; the layers below are treated differently.
	ReadNested(JsonObject, "GridSettings", GridSettings, Project);
	ReadNested(JsonObject, "OverlaySettings", OverlaySettings, Project);
	// Layers the form does not name come back visible, opaque, editable and not on top.
	FBFVisibleLayers Layers;
	ReadNested(JsonObject, "VisibleLayers", Layers, Project);
	// Replaces the old layers even when the form is null or has no VisibleLayers; each layer then
	// returns to its default.
	VisibleLayers = Layers;
}

// Names the base struct first and then the fields, as the two blocks below do.
IMPLEMENT_STRUCT(FBFOverlaySettings, "/Script/Brackenfold")
{
	Struct.Super<FBFSerializableStructLegacy>();
	Struct.Property("bOverlaysVisible", &ThisStruct::bOverlaysVisible, CPF_Edit | CPF_BlueprintReadOnly);
	Struct.Property("bGuidesVisible", &ThisStruct::bGuidesVisible, CPF_Edit | CPF_BlueprintReadOnly);
	Struct.Property("bDimensionsVisible", &ThisStruct::bDimensionsVisible, CPF_Edit | CPF_BlueprintReadOnly);
}

IMPLEMENT_STRUCT(FBFGridSnapSettings, "/Script/Brackenfold")
{
	Struct.Super<FBFSerializableStructLegacy>();
	Struct.Property("GridLineSpacing", &ThisStruct::GridLineSpacing, CPF_Edit | CPF_BlueprintReadOnly);
	Struct.Property("GridExtent", &ThisStruct::GridExtent, CPF_Edit | CPF_BlueprintReadOnly);
	Struct.Property("GridMajorInterval", &ThisStruct::GridMajorInterval, CPF_Edit | CPF_BlueprintReadOnly);
}

IMPLEMENT_STRUCT(FBFVisibilitySettings, "/Script/Brackenfold")
{
	Struct.Super<FBFSerializableStructLegacy>();
	// The members of this struct are registered without the edit and Blueprint flags that the
	// fields of the two records above carry.
	Struct.Property("GridSettings", &ThisStruct::GridSettings);
	Struct.Property("OverlaySettings", &ThisStruct::OverlaySettings);
	Struct.Property("VisibleLayers", &ThisStruct::VisibleLayers);
	Struct.Property("GravityVisualizationMode", &ThisStruct::GravityVisualizationMode);
}
