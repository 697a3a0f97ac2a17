// The key plan's JSON form.
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

std::shared_ptr<FJsonObject> UBFKeyPlanData::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetStringField("Name", Name);
	Json->SetObjectField("CanvasItems", KeyplanItems.GetJSONObject());
	// A double holds whole numbers exactly up to 2^53, far above a Unix time in seconds such as
	// 1700000000, so the cast loses nothing.
	Json->SetNumberField("CreationTime", static_cast<double>(CreationTime));
	Json->SetArrayField("Spaces", BFJsonFormFields::FormsOf(Spaces));
	Json->SetArrayField("DeckRegions", BFJsonFormFields::FormsOf(DeckRegions));
	// Without an underlay the field is left out altogether, and InitFromJSONObject tests for the
	// field before it reads an image.
	if (UnderlayImageData != nullptr)
	{
		Json->SetObjectField("UnderlayImage", UnderlayImageData->GetJSONObject());
	}
	return Json;
}

void UBFKeyPlanData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	Name = JsonObject->GetStringField("Name");
	std::shared_ptr<FJsonObject> Items;
	if (JsonObject->TryGetObjectField("CanvasItems", Items))
	{
		KeyplanItems.InitFromJSONObject(Items, Project);
		for (UBFBaseDataObject* Item : KeyplanItems.GetAllItems())
		{
			// Items that come back under another outer are moved below this key plan, because
			// BFKeyPlanHolding finds an item's key plan by walking up its outers.
			if (Item != nullptr && Item->GetOuter() != this)
			{
				Item->Rename(nullptr, this);
			}
		}
	}
	// The spaces arrive as the base type, so the callback casts each one before it joins the typed
	// list; the deck regions go the same way.
	BFJsonFormFields::ReadOwnedArray(*JsonObject, "Spaces", Project, UBFSpaceData::StaticClass(), this,
		[this](UBFBaseDataObject* Space) { Spaces.emplace_back(Cast<UBFSpaceData>(Space)); });
	BFJsonFormFields::ReadOwnedArray(*JsonObject, "DeckRegions", Project, UBFDeckRegion::StaticClass(), this,
		[this](UBFBaseDataObject* Region) { DeckRegions.emplace_back(Cast<UBFDeckRegion>(Region)); });
	if (JsonObject->HasField("UnderlayImage"))
	{
		if (auto* Image = Cast<UBFReferenceUnderlayImageData>(
				BFJsonFormFields::ReadOwned(*JsonObject, "UnderlayImage", Project, UBFReferenceUnderlayImageData::StaticClass(), this)))
		{
			UnderlayImageData = Image;
		}
	}
	// A null JSON has returned above, so it never gets as far as these bindings.
	BindDataEvents(Project);
}
