// UBFSpaceTypeData: a kind of space (office, retail, void, ...) with its colour and what its area
// counts towards.
#pragma once

#include "Platform/Core/Math/LinearColor.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <string>

class FJsonObject;
class UBFProjectData;

class UBFSpaceTypeData : public UBFBaseDataObject, public IBFDeleteableData
{
	DECLARE_CLASS(UBFSpaceTypeData, UBFBaseDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	UBFSpaceTypeData();

	std::string GetFriendlyName() const override { return Name; }

	// Name, colour (a hexadecimal text, sRGB) and the four flags of the document's space type.
	void InitFromCrdt(const BFSchema::spaceType& Object);
	// Reads the page's JSON form, then tells the bound spaces (OnSpaceTypeDataChanged) and the
	// type's own listeners (OnChanged).
	void UpdateFromJSONObject(std::shared_ptr<FJsonObject> Json, UBFProjectData* Project);

	std::string Name;
	// Blue desaturated by a quarter toward its luminance, alpha included.
	FLinearColor Color = FLinearColor(0.0275f, 0.0275f, 0.7775f, 0.75f);
	bool bSellableOrRentable = false;
	bool bContributesToFAR = false;
	bool bContributesToGFA = false;
	bool bIsVoidSpace = false;

	TBFNamedEvent<UBFSpaceTypeData*> OnSpaceTypeDataChanged;
};
